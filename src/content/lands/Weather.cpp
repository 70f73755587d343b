#include "content/lands/Weather.h"

#include "platform/rendering/ParticleSystem.h"
#include "platform/scene/SceneObject.h"

namespace content {
namespace {

constexpr float kLifetime = 9;
/// Each way from the centre.
constexpr float kReach = 17;
/// Nothing may drift across the scope and hide the quarry.
constexpr float kLargestInView = 0.025f;

struct DriftRow {
  /// In the air at one time.
  float count;
  /// The middle of where they appear, above the ground, and how far above and below it.
  float height;
  float depth;
  Vec3 wind;
  float spread;
  float size;
  ParticleSystem::Shape shape;
  Blend blend;
  Color young;
  Color old;
};

/// In the order of `Drift`.
constexpr DriftRow kDrifts[] = {
    {70,
     1.5f,
     2,
     {0.6f, 0.1f, 0.2f},
     30,
     0.045f,
     ParticleSystem::Shape::Chip,
     Blend::Transparent,
     Rgb(0xfffce8, 0.9f),
     Rgb(0xfffce8, 0)},
    {110,
     6,
     4,
     {0.9f, -0.9f, 0.2f},
     22,
     0.2f,
     ParticleSystem::Shape::Chip,
     Blend::Transparent,
     Rgb(0xffb830),
     Rgb(0xd84020)},
    {420,
     7,
     5,
     {0.5f, -1.2f, 0.1f},
     16,
     0.075f,
     ParticleSystem::Shape::Chip,
     Blend::Transparent,
     kWhite,
     Rgb(0xffffff, 0.7f)},
    {60,
     0,
     1.5f,
     {0, 0.22f, 0},
     110,
     0.13f,
     ParticleSystem::Shape::Puff,
     Blend::Additive,
     Rgb(0xe8ff70),
     Rgb(0x90ff50, 0)},
};

}  // namespace

void AddDrift(SceneObject& parent, Drift drift, Vec3 center) {
  const DriftRow& row = kDrifts[static_cast<int>(drift)];
  SceneObject& air =
      parent.AddChild("Drift", center + kUp * row.height - Vec3(row.wind.x, 0, row.wind.z) * (kLifetime / 2));
  auto& system = air.Add<ParticleSystem>();
  system.rate = row.count / kLifetime;
  system.looping = true;
  system.prewarm = true;
  system.birthBox = {kReach, row.depth, kReach};
  system.direction = Normalized(row.wind);
  system.spread = row.spread;
  system.speed = {Length(row.wind) * 0.7f, Length(row.wind) * 1.3f};
  system.lifetime = {kLifetime * 0.8f, kLifetime};
  system.size = {row.size * 0.7f, row.size * 1.2f};
  system.largestInView = kLargestInView;
  system.shape = row.shape;
  system.blend = row.blend;
  system.startColor = row.young;
  system.endColor = row.old;
}

}  // namespace content
