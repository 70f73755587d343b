// The hunter as the set pieces show him: hat, beard, canvas coat, blaze vest and boots.
#pragma once

#include <memory>

#include "platform/scene/SceneObject.h"

struct Mesh;

namespace content {

enum class HunterPose {
  Cheering,  ///< Pumps his weapon in the air.
  Dismayed,  ///< Lets it hang, holds his hat and shakes his head.
};

/// His meshes, but for the arms. The chest sits on the legs at `waist`, and the head on the chest at `neck`.
struct HunterFigure {
  std::shared_ptr<const Mesh> legs, chest, head;
  Vec3 waist, neck;
};
const HunterFigure& FigureOfHunter();

/// He stands on his origin and faces +Z, with the weapon of that index in his right hand.
SceneObject& AddHunter(SceneObject& parent, HunterPose pose, int weapon);

}  // namespace content
