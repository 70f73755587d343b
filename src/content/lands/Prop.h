// The things that stand on a land: their kinds, their models, and one of them in its place.
#pragma once

#include "platform/rendering/Mesh.h"

namespace content {

enum class PropKind {
  Spruce,
  SnowySpruce,
  Pine,
  Oak,
  Birch,
  Acacia,
  Baobab,
  DeadTree,
  Bush,
  Rock,
  Log,
  TermiteMound,
  Cabin,
  Hut
};
inline constexpr int kPropKindCount = static_cast<int>(PropKind::Hut) + 1;

/// How finely a prop is modelled. Each step is for about twice the distance of the one before.
enum class Detail { Near, Middle, Far, Speck };

/// A kind's measures at scale 1.
struct PropSize {
  /// Of what stops shots and walkers; 0 for a bush.
  float solidRadius;
  float solidHeight;
  /// Of what hides things, from `crownBase` up to `height`.
  float crownRadius;
  float crownBase;
  float height;
};

/// It stands on its origin.
struct PropModel {
  /// Bark and timber, in their own colours.
  Mesh plain;
  /// Leaves and stone, in greys that the prop's tint colours.
  Mesh tinted;
  /// Lit windows.
  Mesh glowing;
};

struct Prop {
  PropKind kind;
  Vec3 position;
  float yaw = 0;
  float scale = 1;
  Color tint = kWhite;
  /// Any number: it picks one of the kind's few models.
  int variant = 0;
  /// Only thickens a distant wood, and is left out at low quality.
  bool filler = false;
};

const PropSize& SizeOf(PropKind kind);
/// Made when it is first needed, and then shared.
const PropModel& ModelOf(const Prop& prop, Detail detail);

}  // namespace content
