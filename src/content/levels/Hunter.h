// The hunter as the set pieces show him: hat, beard, canvas coat, blaze vest and boots.
#pragma once

#include "platform/scene/SceneObject.h"

namespace content {

enum class HunterPose {
  Cheering,  ///< Pumps his weapon in the air.
  Dismayed,  ///< Lets it hang, holds his hat and shakes his head.
};

/// He stands on his origin and faces +Z, with the weapon of that index in his right hand.
SceneObject& AddHunter(SceneObject& parent, HunterPose pose, int weapon);

}  // namespace content
