// The player's wounds and death.
#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "game/weapons/VariedSound.h"
#include "game/weapons/playercontroller.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace {

constexpr float kFullHealth = 1000;
constexpr float kHitPointsPerFigure = 10;
constexpr float kFlashFadeTime = 0.5f;
constexpr float kWoundKick = 10;
constexpr float kFallTime = 0.75f;

}  // namespace

void playercontroller::Damage(float damage) {
  Log::Info("Player damage received: {}", ShortestText(damage));
  recoilCamera->Send("dorecoil", kWoundKick);
  if (!myAudioSource->IsPlaying() && hitpoints >= 0) {
    // The cry heard last sits out at the front, so none comes twice in a row.
    auto& cry = hurtsounds.at(Random::Range(1, static_cast<int>(hurtsounds.size())));
    PlayVaried(*myAudioSource2, cry);
    std::swap(cry, hurtsounds.front());
  }
  hitpoints -= damage;
}

void playercontroller::ShowHealth() {
  healthtext->text = ShortestText(RoundHalfEven(hitpoints / kHitPointsPerFigure));
  painflashtexture->CrossFadeAlpha(Clamp01(1 - hitpoints / kFullHealth), kFlashFadeTime);
}

void playercontroller::NoticeDeath() {
  if (hitpoints > 0 || dead_) return;
  dead_ = true;
  if (Deadplayer) Instantiate(Deadplayer, Object().Position(), Object().Rotation());
  StartSequence(Died());
}

// A pause ends the fall along with every other sequence of the rig, and the dead must not walk on.
void playercontroller::OnEnable() {
  if (dead_) StartSequence(Died());
}

Sequence playercontroller::Died() {
  co_await WaitSeconds(kFallTime);
  // The hub owns the ending: this rig is hidden long before it is over.
  const auto hub = Korvel::GameplayManager::Instance();
  if (hub) hub->StartSequence(hub->LevelFailed(Korvel::LevelFailType::HEALTHZERO));
}
