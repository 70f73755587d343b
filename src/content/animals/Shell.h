// One piece of a hide: rings of corners, each symmetric and starting at its top, mapped onto a patch of the
// coat.
//
// Places on it are given as in `Mark`, and lie on the animal's right.
#pragma once

#include <vector>

#include "content/animals/Coat.h"
#include "content/kit/MeshBuilder.h"

namespace content::animals {

/// A cut through something that lies on the animal's middle, as seen from the side in (z, y).
struct Rib {
  Vec2 top, bottom;
  float width;
  Binding bones;
};

class Shell {
 public:
  Shell(Part part, std::vector<MeshBuilder::Ring> rings);
  /// `ribs` run forward, each in the shape of `outline`.
  Shell(Part part, const std::vector<Rib>& ribs, const Outline& outline);

  Part GetPart() const { return part_; }
  const std::vector<MeshBuilder::Ring>& Rings() const { return rings_; }

  Vec3 PositionAt(float along, float around) const;
  /// Square to the surface, as if it were smooth.
  Vec3 OutwardAt(float along, float around) const;
  /// The (along, around) that is nearest to `point` as seen from the side.
  Vec2 PlaceBeside(Vec3 point) const;
  Binding BonesAt(float along) const;
  /// Distances over the surface: from its start, and round from its top.
  Vec2 GrainAt(float along, float around) const;

 private:
  Part part_;
  std::vector<MeshBuilder::Ring> rings_;
  /// For each ring: how far it is from the first, and half the way round it.
  std::vector<Vec2> spans_;
};

}  // namespace content::animals
