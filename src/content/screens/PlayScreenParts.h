// Pieces that several of the screens around a hunt share.
#pragma once

#include "content/ui/Refresher.h"
#include "content/ui/ScreenButtons.h"
#include "game/KorvelGameplayKit/Scripts/UI/UIManager.h"

namespace content {

/// A screen root that waits, inactive, for the screen manager.
SceneObject& AddHiddenScreen(SceneObject& canvas, std::string name, Backdrop backdrop);
/// Makes the element swell a little as it appears.
SceneObject& Pops(SceneObject& element);
/// The place of button `index` in a row of `count` along the foot of a card that is `cardWidth` wide.
Place InFooter(float cardWidth, int index, int count);

enum class Device { Desk, Touch };
/// A group that fills its parent and shows only while that device is the one in use.
SceneObject& AddGroupFor(Device device, SceneObject& parent);

}  // namespace content
