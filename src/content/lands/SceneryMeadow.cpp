/*
 * Scatters grass, flowers, pebbles and reeds over the land, each built as a few loose triangles.
 * Spots are drawn densely around the viewpoints, then thinly across the field ahead, and finally
 * along the shore for reeds. For each spot the gardener first caches footing, light and soil
 * colour, then appends corners to one reused buffer and hands that over as a plant. That setup
 * must come before any corner is added, or the plant would take the place and light of the last
 * one.
 */
#include "content/kit/MeshBuilder.h"
#include "content/lands/Land.h"
#include "content/lands/Scenery.h"

namespace content {
namespace {

// These three counts are tries; spots can still be refused for density or for being near the lake.
constexpr int kTuftsAtStand = 5000;
constexpr int kTuftsAtViewpoint = 1500;
constexpr int kTuftsInField = 2200;
/// Flowers coarser than this have no petals of their own.
constexpr float kFinestPetals = 1.8f;
constexpr float kPebbleShare = 0.3f;
// Chance that a plant goes into the ThickGrass coat instead of Grass.
constexpr float kHighQualityShare = 0.5f;

/// Grows single plants, each lit and coloured for the spot that it stands on.
class Gardener {
 public:
  Gardener(Scenery& scenery, Rng& rng)
      : scenery_(scenery), meadow_(scenery.style.meadow), rng_(rng), beds_(rng.Next()) {}

  /// A tuft, or a flower where there is a bed of them. Plants to be seen from afar are `coarse` times as
  /// broad.
  void Grow(Vec2 spot, float coarse) {
    const Terrain& terrain = *scenery_.terrain;
    // Spots are refused before any work is done on the plant. The 5 kept free at the shore leaves
    // room for the reeds, which stand within 3 of it.
    if (rng_.Value() > meadow_.density || terrain.ShoreDistance(spot) < 5) return;
    Begin(spot);
    if (terrain.TrailCover(spot) > 0.5f) {
      if (coarse < kFinestPetals && rng_.Value() < kPebbleShare) AddPebble();
    } else if (rng_.Value() < meadow_.blossom * Ramp(0, 0.6f, beds_.At(spot, 4.5f))) {
      // Slow noise gives neighbouring flowers mostly the same kind, and the random part mixes in a
      // few others. `fract` brings negative noise into the range from 0 to 1 as well.
      const float kind = glm::fract(1.3f * beds_.At(spot, 11) + 0.2f * rng_.Value());
      // The modulo keeps the index valid if rounding brings `kind` up to 1. The style needs at
      // least one flower wherever blossom is above zero.
      AddFlower(meadow_.flowers[static_cast<size_t>(kind * meadow_.flowers.size()) % meadow_.flowers.size()],
                coarse);
    } else {
      // Coarse plants gain width much faster than height: at 2.8 a tuft is 2.8 times as broad but
      // only 1.18 times as tall.
      const float height = meadow_.height * (0.95f + 0.4f * beds_.At(spot, 3.1f)) * (0.9f + 0.1f * coarse);
      AddTuft(height, 0.028f * coarse, rng_.Pick(meadow_.tips));
    }
    scenery_.Add(rng_.Value() < kHighQualityShare ? Coat::ThickGrass : Coat::Grass, plant_);
  }

  void GrowReeds(Vec2 spot) {
    Begin(spot);
    AddTuft(rng_.Range(1.2f, 2.0f), 0.12f, Shade(meadow_.tips.back(), 0.85f));
    HoldStill();
    scenery_.Add(Coat::Grass, plant_);
  }

 private:
  void Begin(Vec2 spot) {
    plant_.clear();
    // The foot is sunk slightly so that a plant on uneven ground doesn't float.
    foot_ = scenery_.terrain->OnGround(spot) - kUp * 0.03f;
    light_ = scenery_.Light(kUp) * Lerp(kWhite, scenery_.sky.air.shadow, scenery_.shade->At(spot));
    gloom_ = scenery_.GloomAt(spot);
    soil_ = scenery_.terrain->ColorAt(spot);
    // Turned roughly toward the stand: a blade seen edge-on is a wasted one.
    facing_ = BearingOf(spot) + 90;
  }

  void Corner(Vec3 offset, Color color) {
    // The tips stand up out of the gloom.
    const Color light = light_ * Lerp(gloom_, kWhite, offset.y * 1.6f);
    // The texture coordinate carries the corner's height above the foot, not a place in an image;
    // HoldStill clears it for things that must not sway. Gloom is gone from a height of 0.625,
    // where the blend reaches 1.
    plant_.push_back({foot_ + offset, kUp, scenery_.sky.Seen(color) * light, {offset.y, 0}});
  }

  // A level direction within `spread` degrees of facing_; 180 allows any heading.
  Vec3 Sideways(float spread) {
    const Vec2 heading = Compass(facing_ + rng_.Range(-spread, spread));
    return {heading.x, 0, heading.y};
  }

  void AddBlade(Vec3 root, Vec3 tip, float halfWidth, Color low, Color high) {
    const Vec3 side = Sideways(55) * halfWidth;
    Corner(root - side, low);
    Corner(tip, high);
    Corner(root + side, low);
  }

  void AddTuft(float height, float halfWidth, Color tip) {
    constexpr int kBlades = 4;
    // Sparse grass pokes through snow or sand, and takes nothing of its colour.
    const Color low = Shade(meadow_.density < 0.5f ? Lerp(tip, soil_, 0.35f) : soil_, 0.88f);
    for (int i = 0; i < kBlades; ++i) {
      // The factors are -1.5, -0.5, 0.5 and 1.5, so blades lean to both sides and the outer ones
      // lean most.
      const Vec3 out = Sideways(60) * (i - (kBlades - 1) / 2.0f);
      const float tall = height * rng_.Range(0.6f, 1.15f);
      AddBlade(out * (halfWidth * 1.8f), out * (halfWidth * 1.8f + tall * 0.26f) + kUp * tall, halfWidth, low,
               Lerp(low, Shade(tip, 1.08f), rng_.Range(0.65f, 1.0f)));
    }
  }

  void AddPebble() {
    const Vec3 along = Sideways(180) * rng_.Range(0.04f, 0.1f);
    const Vec3 across = glm::cross(along, kUp) * 0.8f;
    const Vec3 base = kUp * 0.025f;
    const Color stone = Lerp(soil_, scenery_.style.ground.rock, 0.6f);
    // The first point is repeated at the end so that the fourth face can read rim[i + 1].
    const std::array rim{along, across, -along, -across, along};
    for (int i = 0; i < 4; ++i) {
      const Color face =
          Shade(stone, 0.95f + 0.2f * glm::dot(Normalized(rim[i] + rim[i + 1]), scenery_.sky.air.towardSun));
      for (const Vec3 corner : {rim[i], kUp * (0.6f * Length(along)), rim[i + 1]})
        Corner(base + corner, face);
    }
    HoldStill();
  }

  // Works on the corners already in plant_, so it has to be called after the last one is added.
  void HoldStill() {
    for (Vertex& vertex : plant_) vertex.uv.x = 0;
  }

  void AddFlower(Color petal, float coarse) {
    constexpr int kPetals = 5;
    const Vec3 lean = Sideways(180) * 0.06f;
    const Vec3 head = lean + kUp * (meadow_.height * rng_.Range(0.75f, 1.2f));
    // The cube root holds distant blooms back: at 2.8 the radius grows only 1.41 times.
    const float radius = rng_.Range(0.038f, 0.056f) * std::cbrt(coarse);
    AddBlade(kZero, head, 0.011f * coarse, Shade(soil_, 0.75f), Shade(soil_, 0.9f));
    // The head nods toward the stand.
    const Vec3 right = Sideways(25) * radius;
    // `right` is level, so this vector is perpendicular to it and tilted about 42 degrees upward.
    // Both have the length `radius`, which makes the rim a true circle.
    const Vec3 up = Normalized(glm::cross(right, kUp) / radius + kUp * 0.9f) * radius;
    const auto rim = [&](float turns) {
      return head + right * std::sin(turns * 2 * kPi) + up * std::cos(turns * 2 * kPi);
    };
    if (coarse > kFinestPetals) {
      // Two triangles over the quarter points of the rim form a plain square bloom.
      for (const float turns : {0.0f, 0.25f, 0.5f, 0.0f, 0.5f, 0.75f}) Corner(rim(turns), petal);
      return;
    }
    for (int i = 0; i < kPetals; ++i) {
      Corner(head, Lerp(petal, Rgb(0xffc030), 0.7f));
      // A petal spans 0.88 of its fifth of the circle, about 63 degrees, leaving a gap of almost
      // 9. One edge is lighter than the other, which gives it some shape.
      Corner(rim((i - 0.44f) / kPetals), Shade(petal, 1.1f));
      Corner(rim((i + 0.44f) / kPetals), petal);
    }
  }

  Scenery& scenery_;
  const MeadowStyle& meadow_;
  Rng& rng_;
  Noise beds_;
  std::vector<Vertex> plant_;
  Vec3 foot_ = kZero;
  Color light_ = kWhite;
  Color gloom_ = kWhite;
  Color soil_ = kWhite;
  float facing_ = 0;
};

}  // namespace

void AddMeadow(Scenery& scenery, const std::vector<Vec2>& viewpoints, Rng& rng) {
  Gardener gardener(scenery, rng);
  // Plants thin out away from the cameras, and broaden to make up for it.
  const auto grow = [&](Vec2 spot, float coarsest) {
    // The size is 0.72 at a viewpoint and 1.72 at 12 away; the cap of 2.8 is reached at about 25.
    gardener.Grow(spot, std::min(0.72f + DistanceToNearest(spot, viewpoints) / 12, coarsest));
  };
  const auto around = [&](Vec2 center, int tufts, float reach, float widest) {
    for (int i = 0; i < tufts; ++i) {
      const float even = rng.Value();
      // The high power pulls most plants inward, and the even part keeps the outer reach from
      // going bare. Nothing is placed closer than 1.
      const float distance = 1 + reach * (0.3f * even + 0.7f * std::pow(rng.Value(), 2.6f));
      grow(center + Compass(rng.Range(-widest, widest)) * distance, 2.8f);
    }
  };
  // The list must not be empty. Its first entry gets the dense patch, open over 90 degrees at the
  // back; the others are planted all round.
  around(viewpoints.front(), kTuftsAtStand, 42, 135);
  for (size_t i = 1; i < viewpoints.size(); ++i) around(viewpoints[i], kTuftsAtViewpoint, 22, 180);

  // These are for the scope, which would otherwise look at bare ground.
  for (int i = 0; i < kTuftsInField; ++i) {
    const Vec2 heading = Compass(rng.Range(-85.0f, 85.0f));
    grow(heading * rng.Range(30.0f, Land::kFieldRadius * 0.9f), 2.6f);
  }

  for (int i = 0; i < 2500; ++i) {
    const Vec2 spot =
        scenery.terrain->LakeCenter() + Vec2{rng.Range(-110.0f, 110.0f), rng.Range(-110.0f, 0.0f)};
    // Accepts shore distances between 0 and 3, a narrow strip on dry land, so most of the tries
    // are discarded.
    if (std::abs(scenery.terrain->ShoreDistance(spot) - 1.5f) < 1.5f) gardener.GrowReeds(spot);
  }
}

}  // namespace content
