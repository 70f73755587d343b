/*
 * Builds the whole ring of stakes as one mesh with a single renderer, varying each stake's lean
 * from a fixed seed.
 */
#include "content/levels/Stakes.h"

#include "content/kit/MeshBuilder.h"
#include "content/lands/Land.h"
#include "platform/rendering/Renderer.h"
#include "platform/scene/SceneObject.h"

namespace content {
namespace {

// Also seeds the random numbers, so a new count changes every lean as well.
constexpr int kStakes = 18;
constexpr float kRadius = Land::kFenceRadius + 0.2f;
/// Low enough for the hunter to see even the nearest animal over them.
constexpr float kHeight = 0.55f;
constexpr float kLean = 7;
constexpr Color kWood = Rgb(0x9a7048);
constexpr Color kPennant = Rgb(0xff7a28);

}  // namespace

void AddStakes(const Land& land) {
  MeshBuilder stakes;
  stakes.variation = 0.08f;
  Rng rng(kStakes);
  // The half step puts 18 stakes at bearings 10, 30 and so on to 350.
  for (int i = 0; i < kStakes; ++i) {
    // None stands straight ahead, under the sights.
    const Vec3 foot = land.AtBearing(360 * (i + 0.5f) / kStakes, kRadius);
    const Quat lean =
        FromEuler({rng.Range(-kLean, kLean), rng.Range(-40.0f, 40.0f), rng.Range(-kLean, kLean)});
    stakes.Within({foot, lean}, [&] {
      stakes.color = kWood;
      // Starts below the ground, so that a leaning stake shows no gap at its foot.
      stakes.Tube({-kUp * 0.1f, kUp * kHeight}, 0.035f, 0.025f, 5);
      stakes.color = kPennant;
      stakes.Sheet({{0, kHeight - 0.02f, 0}, {0.26f, kHeight - 0.13f, 0}, {0, kHeight - 0.18f, 0}});
    });
  }
  SceneObject::Create("Stakes").Add<Renderer>(stakes.Build()).castsShadow = true;
}

}  // namespace content
