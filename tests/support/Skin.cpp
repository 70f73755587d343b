/*
 * Poses vertices on the processor, by the object's pose or by two blended bones.
 */
#include "tests/support/Skin.h"

#include "platform/rendering/CameraReach.h"
#include "platform/rendering/Renderer.h"
#include "platform/scene/SceneObject.h"

std::vector<Vec3> Drawn(const Renderer& renderer) {
  const Mesh& mesh = *renderer.mesh;
  std::vector<Vec3> points;
  for (const Vertex& vertex : mesh.vertices) {
    if (!IsSkinned(renderer)) {
      points.push_back(renderer.Object().WorldPose().Apply(vertex.position));
      continue;
    }
    const auto carried = [&](int bone) {
      // Goes from the rest pose into the bone's own space, then out through where the bone is now.
      return BoneInWorld(renderer, bone).value().Apply(mesh.restPoses.at(bone).Unapply(vertex.position));
    };
    // A blend of 0.25 takes three quarters from the first bone.
    points.push_back(Lerp(carried(vertex.bones[0]), carried(vertex.bones[1]), vertex.blend));
  }
  return points;
}
