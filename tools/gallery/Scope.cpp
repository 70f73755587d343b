// The view through the scope of the first level, at each shape of screen: from the hip, at every step of the
// dial, and with the crossbow's and the bow's sights raised. Each animal in sight should carry its mark on
// its head.
#include <fmt/core.h>

#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "game/KorvelGameplayKit/Scripts/UI/Tutorial.h"
#include "game/KorvelGameplayKit/Scripts/UI/UIManager.h"
#include "game/KorvelGameplayKit/Utils/InputControls.h"
#include "game/KorvelGameplayKit/Utils/ScopeHandle.h"
#include "game/weapons/camerarotate.h"
#include "game/weapons/playercontroller.h"
#include "game/weapons/playerrotate.h"
#include "platform/rendering/ScreenCapture.h"
#include "tools/common/Hands.h"
#include "tools/common/ScreenTour.h"
#include "tools/common/Spotter.h"
#include "tools/gallery/ContactSheet.h"
#include "tools/gallery/Gallery.h"

namespace {

using Korvel::GameplayManager;

constexpr int kRifle = 0;
constexpr int kCrossbow = 1;
constexpr int kBow = 10;
constexpr int kZoomSteps = 4;
constexpr int kColumns = 4;
/// At the first deer's head, so that a stag's antlers stay on the glass at the narrowest view.
constexpr float kAimHeight = 2.2f;

class Hunt : public Studio {
 public:
  Hunt(Vec2 size, int weapon) : Studio(size, std::string(content::kFirstScene)) {
    ReachMainMenu();
    Hub().UpdateCurrentPlayerPrefab(weapon);
    Hub().LoadLevel(0);
    WaitFor("Start");
    Hands::Press("Start");
    RunUntil([] { return Hub().levelStarted; });
    Korvel::UIManager::Instance()->inGameTutorial->Object().SetActive(false);
    Run(1);
  }

  static GameplayManager& Hub() { return *GameplayManager::Instance(); }

  /// Holds the aim on the first deer.
  void Aim(float seconds) {
    const Vec3 point = Hub().spawnedEnemies.front()->Position() + kUp * kAimHeight;
    playercontroller& player = *Hub().playerController;
    const Vec2 turn = Spotter::TurnTo(*player.mycamera, point);
    player.Object().Get<playerrotate>()->rotationX += turn.x;
    player.mycamera->Get<camerarotate>()->rotationY += turn.y;
    Run(seconds);
  }
};

void ShootScope(Gallery& gallery, Vec2 size) {
  const std::string name = fmt::format("scope-{}x{}", size.x, size.y);
  if (!gallery.Wants(name)) return;
  std::vector<Bitmap> pictures;
  {
    Hunt hunt(size, kRifle);
    hunt.Aim(0.5f);
    pictures.push_back(ScreenCapture::Capture());
    Hands::Hold(Key::MouseRight, true);
    for (int step = 1; step <= kZoomSteps; ++step) {
      hunt.Aim(1.5f);
      gallery.Shoot(fmt::format("{}-{}x", name, step));
      pictures.push_back(ScreenCapture::Capture());
      InputControls::Instance()->scopeHandle->TurnByWheel(1);
    }
    Hands::Hold(Key::MouseRight, false);
  }
  const auto raise = [&](Hunt& hunt, const std::string& sight) {
    Hands::Hold(Key::MouseRight, true);
    hunt.Aim(1.5f);
    gallery.Shoot(name + sight);
    pictures.push_back(ScreenCapture::Capture());
    Hands::Hold(Key::MouseRight, false);
  };
  {
    Hunt hunt(size, kCrossbow);
    raise(hunt, "-crossbow");
  }
  // The last game stays up to write the sheet.
  Hunt hunt(size, kBow);
  raise(hunt, "-bow");
  gallery.Hang(name + "-sheet", ContactSheet(pictures, kColumns, 2));
}

const Album album("scope", [](Gallery& gallery) {
  for (const Vec2 size : ScreenTour::kScreenSizes) ShootScope(gallery, size);
});

}  // namespace
