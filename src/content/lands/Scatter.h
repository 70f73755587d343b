// Decides where a land's trees, rocks and bushes stand.
#pragma once

#include <span>
#include <vector>

#include "content/lands/Land.h"
#include "content/lands/Terrain.h"
#include "platform/core/Random.h"

namespace content {

class Scatter {
 public:
  static std::vector<Prop> Plan(const LandStyle& style, const Terrain& terrain,
                                std::span<const Reservation> reserved, std::span<const Vec2> thickets,
                                uint64_t seed);

 private:
  Scatter(const LandStyle& style, const Terrain& terrain, std::span<const Reservation> reserved,
          uint64_t seed)
      : style_(style), terrain_(terrain), reserved_(reserved), rng_(seed), stands_(seed) {}

  void PlaceDwelling();
  void PlantWoods();
  void PlantGroves();
  void StrewRocks();
  void StrewUndergrowth();
  void PlantThicket(Vec2 center);

  void PlantTree(Vec2 spot, float scale, bool filler = false);
  void PlaceRock(Vec2 spot, float scale);
  /// `choice` runs from 0 to 1 through the list's shares.
  void Plant(const std::vector<Planting>& list, float choice, Vec2 spot, float scale, bool filler = false);
  /// Drops the prop if it would stand in the way of something.
  void Place(Prop prop, Vec2 spot);
  Vec2 Near(Vec2 center, float least, float most);

  const LandStyle& style_;
  const Terrain& terrain_;
  std::span<const Reservation> reserved_;
  Rng rng_;
  /// Trees of a kind keep together.
  Noise stands_;
  Vec2 dwelling_{0, 0};
  std::vector<Prop> props_;
};

/// How far `spot` is from the stretch between `from` and `to`.
float DistanceToStretch(Vec2 spot, Vec2 from, Vec2 to);

}  // namespace content
