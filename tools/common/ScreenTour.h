// Every screen and popup of the menus and of a hunt's end, each with a way to bring it up from the main menu.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Math.h"

namespace ScreenTour {

/// 16:9, 4:3 and 21:9.
inline constexpr Vec2 kScreenSizes[] = {{1280, 720}, {1024, 768}, {2560, 1080}};

/// Shows each in turn in the running game, and calls `visit` with its name. `settle` runs frames until a
/// click has arrived and a popup has stopped swelling.
void Run(const std::function<void()>& settle, const std::function<void(const std::string&)>& visit);

}  // namespace ScreenTour
