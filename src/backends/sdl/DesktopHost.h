// The desktop around the window: its browser and mail program, its network and its mouse.
#pragma once

#include "platform/application/Host.h"

namespace sdl {

class DesktopHost final : public Host {
 public:
  bool OpenLink(const std::string& url) override;
  Reachability NetworkReachability() override;
  bool IsMouseButtonHeld(Key button) override;
};

}  // namespace sdl
