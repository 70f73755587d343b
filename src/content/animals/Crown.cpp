/*
 * Finds the points that can be the top of an animal in some pose. CrownOf sorts the skin's
 * vertices by the bone that carries them, keeps the highest for each leaning, and stores them in
 * that bone's frame so that they move with it. Headgear is handled by the piece.
 */
#include "content/animals/Crown.h"

#include <array>
#include <optional>

#include "platform/animation/Armature.h"
#include "platform/rendering/Mesh.h"

namespace content::animals {
namespace {

/// Up, and up leaning forward and back, in the figure's frame.
constexpr std::array<Vec3, 3> kLeanings{Vec3(0, 1, 0), Vec3(0, 1, 0.6f), Vec3(0, 1, -0.6f)};

using Highest = std::array<std::optional<Vec3>, kLeanings.size()>;

void Consider(Highest& highest, Vec3 point) {
  for (size_t i = 0; i < kLeanings.size(); ++i) {
    // The leanings differ in length, but only products with the same one are compared. Of (0, 1,
    // 0) and (0, 0.9, 0.5), the first wins straight up, 1 to 0.9, and the second leaning forward,
    // 1.2 to 1.
    if (!highest[i] || glm::dot(point, kLeanings[i]) > glm::dot(*highest[i], kLeanings[i]))
      highest[i] = point;
  }
}

/// The highest points, each once, in the frame of what carries them.
std::vector<Vec3> Distinct(const Highest& highest, const Pose& rest) {
  std::vector<Vec3> points;
  for (const auto& point : highest) {
    if (!point) continue;
    const Vec3 carried = rest.Unapply(*point);
    // One vertex often wins several leanings. Its copies pass through the same pose, so exact
    // comparison finds them.
    if (std::ranges::find(points, carried) == points.end()) points.push_back(carried);
  }
  return points;
}

}  // namespace

std::vector<IndicatorTarget::CrownPoint> CrownOf(const Figure& figure, const Creature& creature) {
  std::vector<IndicatorTarget::CrownPoint> crown;
  const Mesh& body = *creature.body;
  const size_t boneCount = std::min<size_t>(body.restPoses.size(), figure.armature->BoneCount());
  std::vector<Highest> highest(boneCount);
  for (const Vertex& vertex : body.vertices) {
    // The bone that has the larger share carries it.
    const size_t bone = vertex.blend > 0.5f ? vertex.bones[1] : vertex.bones[0];
    if (bone < boneCount) Consider(highest[bone], vertex.position);
  }
  for (size_t bone = 0; bone < boneCount; ++bone) {
    for (const Vec3 point : Distinct(highest[bone], body.restPoses[bone])) {
      crown.push_back({.local = point, .armature = figure.armature, .bone = static_cast<int>(bone)});
    }
  }

  for (size_t i = 0; i < std::min(creature.headgear.size(), figure.headgear.size()); ++i) {
    Highest top;
    for (const Vertex& vertex : creature.headgear[i]->vertices) Consider(top, vertex.position);
    // Headgear is modelled in the head bone's frame already, so an identity pose leaves its points
    // alone.
    for (const Vec3 point : Distinct(top, Pose{})) crown.push_back({figure.headgear[i], point});
  }
  return crown;
}

}  // namespace content::animals
