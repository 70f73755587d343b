// The way into the content: everything that the shipped game can load.
#pragma once

#include <string_view>

namespace content {

/// The scene that carries the managers and starts the game.
inline constexpr std::string_view kFirstScene = "Boot";

/// Registers every scene with the running engine.
void RegisterContent();

}  // namespace content
