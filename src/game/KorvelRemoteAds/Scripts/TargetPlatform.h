// The store that a build is made for.
#pragma once

namespace KorvelRemoteAds {

enum class TargetPlatform { GooglePlay, IOS, AMAZON };

}  // namespace KorvelRemoteAds
