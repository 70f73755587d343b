/*
 * Adds up how long each moment in a table has been on, and saves a picture when the total reaches
 * the set time. The totals are kept in lasted_ and never reset, so separate stretches of a moment
 * count together. Each moment is thus pictured at most once per Photographer, however often a
 * level is retried.
 */
#include "tools/common/Photographer.h"

#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "game/KorvelGameplayKit/Scripts/HunterScene.h"
#include "game/KorvelGameplayKit/Scripts/LevelIntroCutscene.h"
#include "game/KorvelGameplayKit/Scripts/UI/UIManager.h"
#include "game/KorvelGameplayKit/Utils/BulletCam.h"
#include "platform/input/Input.h"
#include "platform/rendering/ScreenCapture.h"
#include "platform/time/Time.h"
#include "tools/common/Studio.h"

namespace {

using namespace Korvel;

bool IsHunting() { return UIManager::Instance()->uiState == UIState::IN_GAME; }
bool IsAiming() { return IsHunting() && Input::IsHeld(Key::MouseRight); }
// Slow motion marks the flight; with the time scale back at 0.7 or more and the bullet still
// followed, "7-kill" takes over.
bool IsBulletFlying() { return BulletCam::IsFollowingBullet() && Time::Scale() < 0.7f; }

bool IsIntroUp() {
  const auto intro = Scenes::FindFirst<LevelIntroCutscene>();
  return intro && intro->levelInfoCanvas->IsActive();
}

bool IsTrophyUp() {
  const auto scene = Scenes::FindFirst<HunterScene>();
  return scene && scene->levelCompleteObject->IsActive();
}

struct Moment {
  const char* name;
  bool (*isOn)();
  /// How far into it the picture is taken.
  float seconds;
};

// "5-bullet" and "6-closing" share a test but not a total, so one flight of 4.4 s gives both.
constexpr Moment kMoments[] = {
    {"1-intro", IsIntroUp, 0.28f},
    {"2-hip", IsHunting, 1.25f},
    {"3-aimed", IsAiming, 0.33f},
    {"4-x-ray", [] { return IsAiming() && GameplayManager::Instance()->XRayEnabled; }, 0.33f},
    {"5-bullet", IsBulletFlying, 1.5f},
    {"6-closing", IsBulletFlying, 4.4f},
    {"7-kill", [] { return BulletCam::IsFollowingBullet() && !IsBulletFlying(); }, 0.3f},
    {"8-trophy", IsTrophyUp, 2},
};

}  // namespace

void Photographer::Watch(float seconds) {
  if (!UIManager::Instance()) return;
  for (const Moment& moment : kMoments) {
    float& lasted = lasted_[moment.name];
    // At 1/60 s a frame, "1-intro" passes 0.28 on its 17th frame; from then on this line skips it.
    if (lasted >= moment.seconds || !moment.isOn()) continue;
    lasted += seconds;
    if (lasted >= moment.seconds)
      Studio::Save(ScreenCapture::Capture(), prefix_.string() + "-" + moment.name + ".png");
  }
}
