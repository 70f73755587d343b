/*
 * Fills one land's list of props, feature by feature, by drawing random spots around the stand at
 * the origin and dropping those that do not fit. The planters choose spot, size and kind, then
 * hand over to `Place`, which does the last rejecting; only thicket bushes skip it. The dwelling
 * has to come first, because later props are kept out of its yard. One random stream feeds the
 * steps in turn, so an added or removed draw shifts whatever follows it.
 */
#include "content/lands/Scatter.h"

namespace content {
namespace {

/// A ring of woodland. Farther ones have fewer and larger trees, which from the stand looks the same.
struct Belt {
  float from;
  float to;
  float spacing;
  float scale;
  /// The share of its trees that low quality leaves out.
  float filler;
};
constexpr Belt kBelts[] = {
    {30, 200, 10.5f, 1, 0.35f}, {200, 310, 12.5f, 1, 0.4f}, {310, 620, 16.5f, 1.08f, 0.4f}};

/// A few trees in the open, to frame the view and give it depth. Each is planted on both sides.
struct Grove {
  float bearing;
  float distance;
  int trees;
};
constexpr Grove kGroves[] = {{52, 38, 2}, {40, 92, 4}, {64, 84, 3}, {96, 52, 3}, {118, 60, 5}, {158, 30, 2}};

/// One bush of a thicket, placed as the hunter sees it: to the right of its middle, and beyond.
struct Shrub {
  Vec2 offset;
  float scale;
};
constexpr Shrub kThicket[] = {
    {{0, -2}, 3.3f}, {{-3.8f, -4}, 2.3f}, {{3.8f, -3.5f}, 2.5f}, {{0.6f, -6.5f}, 1.5f}};

constexpr float kDwellingYard = 15;
constexpr float kTreeTop = 12;
constexpr int kVariantRange = 1 << 16;

}  // namespace

float DistanceToStretch(Vec2 spot, Vec2 from, Vec2 to) {
  const Vec2 way = to - from;
  const float squared = glm::dot(way, way);
  // Ends that coincide give no direction and a zero divisor, so the distance is then simply to
  // that point.
  return glm::distance(spot, squared > 0 ? Lerp(from, to, glm::dot(spot - from, way) / squared) : from);
}

std::vector<Prop> Scatter::Plan(const LandStyle& style, const Terrain& terrain,
                                std::span<const Reservation> reserved, std::span<const Vec2> thickets,
                                uint64_t seed) {
  Scatter scatter(style, terrain, reserved, seed);
  scatter.PlaceDwelling();
  scatter.PlantWoods();
  scatter.PlantGroves();
  scatter.StrewRocks();
  scatter.StrewUndergrowth();
  for (const Vec2 center : thickets) scatter.PlantThicket(center);
  return std::move(scatter.props_);
}

void Scatter::PlaceDwelling() {
  const float side = terrain_.LakeCenter().x < 0 ? 1 : -1;
  // Turns from the lake's bearing toward the other side of the view: with the lake at -30, the
  // heading falls between 10 and 30.
  const float bearing = BearingOf(terrain_.LakeCenter()) + side * rng_.Range(40.0f, 60.0f);
  Vec2 spot = terrain_.LakeCenter();
  while (terrain_.ShoreDistance(spot) < 10) spot += Compass(bearing);
  Place({.kind = style_.dwelling, .yaw = BearingOf(spot) + side * 25, .scale = 1.2f}, spot);
  dwelling_ = spot;
}

void Scatter::PlantWoods() {
  for (const Belt& belt : kBelts) {
    for (float z = -belt.to; z < belt.to; z += belt.spacing) {
      for (float x = -belt.to; x < belt.to; x += belt.spacing) {
        // The shift stays under half the spacing, so grid neighbours keep at least a tenth of it
        // between them.
        const Vec2 spot = Near({x, z}, 0, belt.spacing * 0.45f);
        const float distance = glm::length(spot);
        // Far behind the hunter, the nearer woods hide everything.
        const bool hidden = distance > 130 && spot.y < -0.66f * distance;
        // Tested after the shift, so a tree moved across its belt's edge is dropped. The hidden
        // part starts about 131 degrees off straight ahead.
        if (distance < belt.from || distance >= belt.to || hidden) continue;
        if (rng_.Value() >= style_.woodDensity * terrain_.Woodedness(spot)) continue;
        // The test takes the treetop, since a crown can show above a hill that hides its trunk.
        if (!Terrain::IsInField(spot) && terrain_.IsBehindHills(terrain_.OnGround(spot) + kUp * kTreeTop))
          continue;
        // A tree in the field stops shots and hides animals, so it stands at every quality.
        const bool filler = rng_.Value() < belt.filler && !Terrain::IsInField(spot);
        PlantTree(spot, belt.scale * rng_.Range(0.7f, 1.3f), filler);
      }
    }
  }
}

void Scatter::PlantGroves() {
  for (const Grove& grove : kGroves) {
    for (const float side : {-1.0f, 1.0f}) {
      const Vec2 center = Near(Compass(side * grove.bearing) * grove.distance, 0, grove.distance * 0.1f);
      const int trees = style_.woodDensity > 0.5f ? grove.trees : 1;
      PlantTree(center, rng_.Range(0.95f, 1.2f));
      for (int i = 1; i < trees; ++i) {
        const Vec2 spot = Near(center, 4, 5.0f + trees);
        PlantTree(spot, rng_.Range(0.5f, 0.95f));
      }
      PlaceRock(Near(center, 4, 8), 1.5f);
      // A choice of 0 picks the list's first entry, so the order of a land's undergrowth decides
      // what groves get.
      Plant(style_.undergrowth, 0, Near(center, 3, 7), 1.1f);
    }
  }
}

void Scatter::StrewRocks() {
  for (const float side : {-1.0f, 1.0f}) {
    const Vec2 outcrop = Near(Compass(side * 43) * 14.5f, 0, 1.5f);
    PlaceRock(outcrop, rng_.Range(1.0f, 1.35f));
    PlaceRock(Near(outcrop, 1.8f, 2.6f), 0.55f);
  }
  for (int i = 0; i < 70; ++i) {
    const Vec2 spot = Near({0, 0}, 16, Land::kFieldRadius);
    // Only small ones lie in front, where a large one could hide an animal.
    const bool inFront = std::abs(BearingOf(spot)) < 35;
    PlaceRock(spot, rng_.Range(0.4f, inFront ? 0.9f : 1.2f + glm::length(spot) / 70));
  }
  for (int i = 0; i < 500; ++i) {
    const Vec2 spot = Near(terrain_.LakeCenter(), 60, 112);
    if (std::abs(terrain_.ShoreDistance(spot) - 2) < 2) PlaceRock(spot, rng_.Range(0.6f, 2.2f));
  }
}

void Scatter::StrewUndergrowth() {
  for (int i = 0; i < 420; ++i) {
    const Vec2 spot = Near({0, 0}, 18, 170);
    const float woods = terrain_.Woodedness(spot);
    const bool atWoodsEdge = woods > 0 && woods < 0.9f;
    // The woods' edge keeps each spot; open ground and deep woods keep about 13 in 100.
    if (!atWoodsEdge && rng_.Value() > 0.13f) continue;
    const float scale = atWoodsEdge ? rng_.Range(1.0f, 1.8f) : rng_.Range(0.5f, 0.95f);
    Plant(style_.undergrowth, rng_.Value(), spot, scale);
  }
}

void Scatter::PlantThicket(Vec2 center) {
  // The origin has no direction away from the hunter, so a thicket's centre must lie elsewhere.
  const Vec2 away = glm::normalize(center);
  const Vec2 right{away.y, -away.x};
  // The land's undergrowth must list a bush with at least one tint, as both are used unchecked.
  const Planting& bushes = *std::ranges::find(style_.undergrowth, PropKind::Bush, &Planting::kind);
  // Unlike everything else they grow on the animals' paths.
  for (const Shrub& shrub : kThicket) {
    // Added directly, because `Place` would drop a bush that reaches into a reserved strip.
    props_.push_back({.kind = PropKind::Bush,
                      .position = terrain_.OnGround(center + right * shrub.offset.x + away * shrub.offset.y),
                      .yaw = rng_.Range(0.0f, 360.0f),
                      .scale = shrub.scale * rng_.Range(0.92f, 1.08f),
                      .tint = bushes.tints.front(),
                      .variant = rng_.Range(0, kVariantRange)});
  }
  const Vec2 behind = Near(center + away * 12.0f, 0, 3);
  PlantTree(behind, rng_.Range(0.7f, 1.0f));
}

void Scatter::PlantTree(Vec2 spot, float scale, bool filler) {
  // Noise in blotches of 60 sets the base and chance adds at most 0.55, so neighbours favour the
  // same kinds. Noise of -0.5 and a chance of 0.2 give -0.19, which wraps round to 0.81.
  const float choice = glm::fract(0.6f * stands_.At(spot, 60) + 0.55f * rng_.Value());
  Plant(style_.trees, choice, spot, scale, filler);
}

void Scatter::PlaceRock(Vec2 spot, float scale) {
  Place({.kind = PropKind::Rock, .yaw = rng_.Range(0.0f, 360.0f), .scale = scale, .tint = style_.ground.rock},
        spot);
}

void Scatter::Plant(const std::vector<Planting>& list, float choice, Vec2 spot, float scale, bool filler) {
  float total = 0;
  for (const Planting& planting : list) total += planting.share;
  auto chosen = list.begin();
  // Spends the choice share by share: with shares 2, 1 and 1, a choice of 0.6 becomes 2.4, which
  // leaves 0.4 after the first and stops at the second. The last entry takes any rounding
  // leftover. The list must not be empty.
  for (float rest = choice * total; rest > chosen->share && chosen + 1 != list.end(); ++chosen)
    rest -= chosen->share;
  Place({.kind = chosen->kind,
         .yaw = rng_.Range(0.0f, 360.0f),
         .scale = scale,
         .tint = rng_.Pick(chosen->tints),
         .filler = filler},
        spot);
}

void Scatter::Place(Prop prop, Vec2 spot) {
  // Drawn before the tests, so a dropped prop uses as much of the stream here as a kept one.
  prop.variant = rng_.Range(0, kVariantRange);
  const float reach = SizeOf(prop.kind).crownRadius * prop.scale;
  const auto intrudes = [&](const Reservation& strip) {
    return DistanceToStretch(spot, strip.from, strip.to) < strip.halfWidth + reach;
  };
  if (glm::length(spot) < Land::kFenceRadius + 1 + reach || std::ranges::any_of(reserved_, intrudes)) return;
  // While the list is empty, `dwelling_` may still be the origin, so the dwelling itself must pass
  // this test.
  if (glm::distance(spot, dwelling_) < kDwellingYard && !props_.empty()) return;
  if (terrain_.ShoreDistance(spot) < (prop.kind == PropKind::Rock ? 0 : 3) || terrain_.TrailCover(spot) > 0)
    return;
  prop.position = terrain_.OnGround(spot);
  props_.push_back(prop);
}

Vec2 Scatter::Near(Vec2 center, float least, float most) {
  const Vec2 heading = Compass(rng_.Range(0.0f, 360.0f));
  // Distances are drawn evenly, so spots crowd toward the inner edge instead of covering the ring
  // evenly.
  return center + heading * rng_.Range(least, most);
}

}  // namespace content
