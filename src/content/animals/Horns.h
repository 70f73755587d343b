// Antlers, horns and tusks: the variant part of a species, in three ages.
#pragma once

#include <memory>
#include <vector>

#include "platform/rendering/Mesh.h"

namespace content::animals {

/// The right one of a pair. Points are measured from where it leaves the skin, in the body's own directions.
struct Horns {
  struct Tine {
    std::vector<Vec3> path;
    float girth;
    /// Into how many pieces each stretch of the path is rounded.
    int steps = 2;
  };

  uint32_t rootColor, tipColor;
  /// The main beam first; the young lack the last ones.
  std::vector<Tine> tines;
  /// The rim of a flat blade, which fans out from its first point.
  std::vector<Vec3> palm = {};
  /// How much darker every second piece is.
  float ridges = 0;
  /// Where on the head it grows: see `Mark`.
  Vec2 seat{0.36f, 0.13f};
};

/// A pair growing from `seat`, which is given in the head bone's frame. `age` is 1 for the finest.
std::shared_ptr<const Mesh> BuildHorns(const Horns& horns, Vec3 seat, float age);

extern const Horns kAxisAntlers, kSwampDeerAntlers, kCaribouAntlers, kMooseAntlers, kMuntjacAntlers;
extern const Horns kBlackbuckHorns, kKuduHorns, kGazelleHorns, kChamoisHorns, kGoatHorns, kBharalHorns;
extern const Horns kBisonHorns, kBuffaloHorns, kBoarTusks;

}  // namespace content::animals
