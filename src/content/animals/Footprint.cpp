/*
 * Measures how low a pose brings a creature's meshes, and lifts the pose if it sinks too far. The
 * constructor sorts distinct corners by bone. `bones_` refers to the creature's own list, so the
 * creature must outlive this.
 */
#include "content/animals/Footprint.h"

#include <limits>

namespace content::animals {

Footprint::Footprint(const Creature& creature) : bones_(creature.bones), corners_(bones_.size()) {
  const auto add = [&](const Vertex& vertex) {
    auto& corners = corners_[vertex.bones[vertex.blend > 0.5f]];
    if (std::ranges::find(corners, vertex.position, &Vertex::position) == corners.end())
      corners.push_back(vertex);
  };
  for (const Vertex& vertex : creature.body->vertices) add(vertex);
  if (creature.headgear.empty()) return;
  for (const Vertex& vertex : creature.headgear.back()->vertices) {
    // Moves headgear from the head's frame to the creature's. With both bones the head, the blend
    // has no effect.
    add({.position = vertex.position + bones_[kHeadBone].joint, .bones = {kHeadBone, kHeadBone}});
  }
}

float Footprint::Lowest(const Poses& locals, const std::function<bool(int)>& counts) const {
  // Each bone makes a corner's height a linear function of where the corner is at rest.
  std::vector<Vec4> heights;
  for (const Pose& pose : Placed(bones_, locals)) {
    // World up, seen from the bone at rest: its product with a corner's offset from the joint is
    // that corner's height above the placed joint.
    const Vec3 up = glm::conjugate(pose.rotation) * kUp;
    heights.emplace_back(up, pose.position.y - glm::dot(up, bones_[heights.size()].joint));
  }
  float lowest = std::numeric_limits<float>::max();
  for (size_t bone = 0; bone < bones_.size(); ++bone) {
    if (counts && !counts(static_cast<int>(bone))) continue;
    for (const Vertex& corner : corners_[bone]) {
      const Vec4 height = Lerp(heights[corner.bones[0]], heights[corner.bones[1]], corner.blend);
      lowest = std::min(lowest, glm::dot(height, Vec4(corner.position, 1)));
    }
  }
  return lowest;
}

Poses Footprint::AboveGround(Poses locals) const {
  // A lowest corner at -0.1 lifts the root by 0.075; one at 0.05 lifts nothing.
  locals[kRootBone].position.y += std::max(0.0f, -kSink - Lowest(locals));
  return locals;
}

}  // namespace content::animals
