// The ad manager with both networks, and the remote values that steer it.
#pragma once

#include <string_view>

class SceneObject;

namespace content {

/// The shipped placements: an ad after every second level from the fourth, and one after two idle minutes.
extern const std::string_view kKindPlacements;

/// Adds the managers and their overlays under `root`. `placements` is the default of the placement JSON.
void AddAdFramework(SceneObject& root, std::string_view placements = kKindPlacements);

}  // namespace content
