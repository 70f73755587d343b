// Finds out whether the device is really online, and not only on a network.
#pragma once

#include "platform/application/Application.h"

namespace KorvelRemoteAds {

struct InternetChecker {
  /// Blocks until the probe's address answers, fails or has taken too long.
  static bool CheckForInternetConnection() { return Application::HttpOpen(Application::ProbeUrl()); }
};

}  // namespace KorvelRemoteAds
