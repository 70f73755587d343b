// The machine as a run without a window sees it: links are noted, not opened, and the network and the
// mouse's buttons are whatever the test or tool says.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/application/Host.h"
#include "platform/core/Backend.h"

class HeadlessHost final : public Host {
 public:
  /// The host of this run, which must be a headless one.
  static HeadlessHost& Current() { return dynamic_cast<HeadlessHost&>(Backend<Host>::Get()); }

  bool OpenLink(const std::string& url) override {
    if (hasBrowser) openedLinks.push_back(url);
    return hasBrowser;
  }
  Reachability NetworkReachability() override { return reachability; }
  bool IsMouseButtonHeld(Key button) override { return std::ranges::count(heldMouseButtons, button) > 0; }

  bool hasBrowser = true;
  std::vector<std::string> openedLinks;
  Reachability reachability = Reachability::LocalNetwork;
  /// The buttons that a mouse beside the run holds down, as the game finds them when the focus comes back.
  std::vector<Key> heldMouseButtons;
};
