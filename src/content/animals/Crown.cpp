#include "content/animals/Crown.h"

#include <array>
#include <optional>

#include "platform/rendering/Mesh.h"

namespace content::animals {
namespace {

/// Up, and up leaning forward and back, in the figure's frame.
constexpr std::array<Vec3, 3> kLeanings{Vec3(0, 1, 0), Vec3(0, 1, 0.6f), Vec3(0, 1, -0.6f)};

using Highest = std::array<std::optional<Vec3>, kLeanings.size()>;

void Consider(Highest& highest, Vec3 point) {
  for (size_t i = 0; i < kLeanings.size(); ++i) {
    if (!highest[i] || glm::dot(point, kLeanings[i]) > glm::dot(*highest[i], kLeanings[i]))
      highest[i] = point;
  }
}

void Add(std::vector<IndicatorTarget::CrownPoint>& crown, const Ref<SceneObject>& carrier,
         const Highest& highest, const Pose& rest) {
  std::vector<Vec3> added;
  for (const auto& point : highest) {
    if (!point || std::ranges::find(added, *point) != added.end()) continue;
    added.push_back(*point);
    crown.push_back({carrier, rest.Unapply(*point)});
  }
}

}  // namespace

std::vector<IndicatorTarget::CrownPoint> CrownOf(const Figure& figure, const Creature& creature) {
  std::vector<IndicatorTarget::CrownPoint> crown;
  const Mesh& body = *creature.body;
  const size_t boneCount = std::min(body.restPoses.size(), figure.bones.size());
  std::vector<Highest> highest(boneCount);
  for (const Vertex& vertex : body.vertices) {
    // The bone that has the larger share carries it.
    const size_t bone = vertex.blend > 0.5f ? vertex.bones[1] : vertex.bones[0];
    if (bone < boneCount) Consider(highest[bone], vertex.position);
  }
  for (size_t bone = 0; bone < boneCount; ++bone) {
    Add(crown, figure.bones[bone], highest[bone], body.restPoses[bone]);
  }

  for (size_t i = 0; i < std::min(creature.headgear.size(), figure.headgear.size()); ++i) {
    Highest top;
    for (const Vertex& vertex : creature.headgear[i]->vertices) Consider(top, vertex.position);
    Add(crown, figure.headgear[i], top, Pose{});
  }
  return crown;
}

}  // namespace content::animals
