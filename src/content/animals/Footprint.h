// The corners of a creature's meshes, kept to ask how near the ground a pose brings them.
#pragma once

#include <functional>
#include <vector>

#include "content/animals/Creature.h"

namespace content::animals {

class Footprint {
 public:
  /// With its finest headgear on.
  explicit Footprint(const Creature& creature);

  /// The height of the lowest corner among those on bones for which `counts` holds, or among all.
  float Lowest(const Poses& locals, const std::function<bool(int bone)>& counts = {}) const;
  /// `locals`, raised if need be so that nothing is buried.
  Poses AboveGround(Poses locals) const;

  /// How far a body may press into the ground: it looks heavy so, rather than balanced on a corner.
  static constexpr float kSink = 0.025f;

 private:
  const std::vector<Bone>& bones_;
  /// For each bone, the corners that it carries most of.
  std::vector<std::vector<Vertex>> corners_;
};

}  // namespace content::animals
