// Herds under the marks: a crowd through the scope, a crowd just off its glass, and one under the bow's
// sight. However many animals stand together, each distance should sit on its own pointer, clear of the
// others.
#include <fmt/core.h>

#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "game/KorvelGameplayKit/Scripts/UI/Tutorial.h"
#include "game/KorvelGameplayKit/Scripts/UI/UIManager.h"
#include "game/weapons/camerarotate.h"
#include "game/weapons/playercontroller.h"
#include "game/weapons/playerrotate.h"
#include "tools/common/Hands.h"
#include "tools/common/Spotter.h"
#include "tools/gallery/Gallery.h"

namespace {

using Korvel::GameplayManager;

constexpr int kRifle = 0;
constexpr int kBow = 10;
constexpr Vec2 kTallScreen{1280, 1024};
/// Long enough for a wave level to send its animals in.
constexpr float kSettle = 9;
/// A turn that takes a herd in the middle of the glass just off it, at the widest view.
constexpr float kOffTheGlass = 14;

struct Herd {
  int level;
  int weapon;
  /// Degrees to the right of the herd's middle.
  float turn;
  std::string_view what;
};

GameplayManager& Hub() { return *GameplayManager::Instance(); }

/// The middle of the animals, a little up from their feet.
Vec3 Middle() {
  Vec3 sum = kZero;
  for (const auto& animal : Hub().spawnedEnemies) sum += animal->Position();
  return sum / static_cast<float>(Hub().spawnedEnemies.size()) + kUp;
}

void Aim(Vec3 point, float turn) {
  playercontroller& player = *Hub().playerController;
  const Vec2 way = Spotter::TurnTo(*player.mycamera, point);
  player.Object().Get<playerrotate>()->rotationX += way.x + turn;
  player.mycamera->Get<camerarotate>()->rotationY += way.y;
}

void ShootHerd(Gallery& gallery, const Herd& herd) {
  const std::string name = fmt::format("herds-{:03}-{}", herd.level, herd.what);
  if (!gallery.Wants(name)) return;
  Studio studio(kTallScreen, std::string(content::kFirstScene));
  studio.ReachMainMenu();
  Hub().UpdateCurrentPlayerPrefab(herd.weapon);
  Hub().LoadLevel(herd.level - 1);
  studio.WaitFor("Start");
  Hands::Press("Start");
  studio.RunUntil([] { return Hub().levelStarted; });
  Korvel::UIManager::Instance()->inGameTutorial->Object().SetActive(false);
  studio.Run(kSettle);
  if (Hub().spawnedEnemies.empty()) throw std::runtime_error(name + " has no animals");
  Hands::Hold(Key::MouseRight, true);
  for (int settle = 0; settle < 3; ++settle) {
    Aim(Middle(), herd.turn);
    studio.Run(0.5f);
  }
  gallery.Shoot(name);
  Hands::Hold(Key::MouseRight, false);
}

const Album album("herds", [](Gallery& gallery) {
  const Herd herds[] = {
      {120, kRifle, 0, "scope"},
      {11, kRifle, kOffTheGlass, "rim"},
      {19, kRifle, kOffTheGlass, "rim"},
      {44, kRifle, kOffTheGlass, "rim"},
      {18, kBow, 0, "bow"},
  };
  for (const Herd& herd : herds) ShootHerd(gallery, herd);
});

}  // namespace
