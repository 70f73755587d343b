// The machine as a run without a window sees it: links are noted, not opened, and the network is whatever
// the test or tool says.
#pragma once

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

  bool hasBrowser = true;
  std::vector<std::string> openedLinks;
  Reachability reachability = Reachability::LocalNetwork;
};
