// The "other apps" that the game promotes. They are samples: drawn by code, with links on example.com.
#pragma once

#include <memory>

#include "game/InGamePromo/PromoAppsAsset.h"
#include "platform/core/Math.h"

namespace content {

/// The size of a screenshot or of a frame of video, in design units.
inline constexpr Vec2 kPromoPictureSize{480, 270};

std::shared_ptr<const Korvel::PromoAppsAsset> MakeSampleApps();

}  // namespace content
