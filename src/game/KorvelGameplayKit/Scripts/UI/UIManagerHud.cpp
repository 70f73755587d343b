// What the screen manager writes on the HUD, the questions it answers, and the controls of a hunt.
#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "game/KorvelGameplayKit/Scripts/Names.h"
#include "game/KorvelGameplayKit/Scripts/PlayerWeaponData.h"
#include "game/KorvelGameplayKit/Scripts/UI/SettingsUI.h"
#include "game/KorvelGameplayKit/Scripts/UI/StoreUI.h"
#include "game/KorvelGameplayKit/Scripts/UI/UIManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Strings.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/OffscreenIndicator.h"
#include "platform/ui/Text.h"

#include <fmt/core.h>

namespace Korvel {
namespace {

// The division is in whole numbers and drops the rest, so 995 points show as 99 and the last 9
// points show as 0.
constexpr int kHitPointsPerPercent = 10;

constexpr int kXRayGlowChild = 1;
constexpr float kXRayFirstHint = 10;
constexpr float kXRayHintGap = 20;
// Each blink is a quarter second lit and a quarter second dark, so six take 3 seconds. With the
// gap of 20 after them, the hint comes round every 23 seconds.
constexpr int kXRayBlinks = 6;
constexpr float kXRayBlinkTime = 0.25f;

constexpr float kWaveHoldTime = 0.5f;
// Opacity lost per second. Falling from 1 to 0.15 takes 1.7 seconds, which with the hold keeps the
// text up for about 2.2.
constexpr float kWaveFadeRate = 0.5f;
constexpr float kWaveFaintest = 0.15f;

// A label that is not set is passed over, so the update methods below need no checks of their own.
void Write(const Ref<Text>& label, std::string text) {
  if (label) label->text = std::move(text);
}

void Write(const Ref<Text>& label, int number) { Write(label, std::to_string(number)); }

}  // namespace

std::string UIManager::GetFormatedTime(float time) {
  // The cast drops the fraction and the floor of 0 keeps a spent clock from going negative: 125.9
  // gives "02:05" and -3 gives "00:00". Minutes are not turned into hours, so 3600 gives "60:00".
  const int seconds = std::max(0, static_cast<int>(time));
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void UIManager::UpdateTimer(float time) { Write(timerText, GetFormatedTime(time)); }

void UIManager::UpdateEnemyCount(int enemyCount) { Write(enemyCountText, enemyCount); }

void UIManager::UpdateCoinsEarnedText(int earnedCoins) { Write(coinsEarnedText, earnedCoins); }

void UIManager::UpdateCurrentBirdsKilledText(int birdsKilled) {
  Write(currentLevelBirdsKilledText, birdsKilled);
}

void UIManager::UpdateTotalBirdsKilledText(int birdsKilled) { Write(totalBirdsKilledText, birdsKilled); }

void UIManager::UpdateLevelNo() {
  // Levels are counted from 0 in the hub and shown from 1.
  if (const auto hub = GameplayManager::Instance())
    Write(levelNoText, fmt::format("level {}", hub->CurrentLevelNo + 1));
}

void UIManager::UpdatePlayerHealth() {
  if (const auto hub = GameplayManager::Instance())
    Write(playerHealthText, hub->GetPlayerHealth() / kHitPointsPerPercent);
}

void UIManager::ShowRewardTimeUI(bool show) {
  for (const auto& object : rewardTimeObjects) object->SetActive(show);
}

void UIManager::ShowAchievementCoinsUI(int coins) {
  if (achievementCoinsUI) {
    // The popup is switched off at startup, so its label has to be searched for among inactive
    // objects. The text is written before the popup appears.
    Write(achievementCoinsUI->GetInChildren<Text>(Search::IncludeInactive), fmt::format("+{}", coins));
    achievementCoinsUI->SetActive(true);
  }
  if (storeUIScript) storeUIScript->UpdateCoinsText();
}

void UIManager::UnlockAndUpdateWeapon() {
  // One index serves both the unlocking and the picture, and `at` throws if the hub has no weapon
  // there.
  const auto hub = GameplayManager::Instance();
  ToggleUnlockWeaponPanal(true);
  hub->UnlockWeapon(GameplayManager::kGiftWeapon);
  if (unlockedWeaponSprite)
    unlockedWeaponSprite->sprite = hub->weaponsData.at(GameplayManager::kGiftWeapon)->weaponSpriteForDisplay;
}

void UIManager::ToggleUnlockWeaponPanal(bool toggle) {
  if (unLockWepaonPanal) unLockWepaonPanal->SetActive(toggle);
}

void UIManager::ToggleIndicator() {
  if (instancedIndicator)
    instancedIndicator->Object().SetActive(!instancedIndicator->Object().IsActiveSelf());
}

void UIManager::HideIndicator() {
  if (instancedIndicator) instancedIndicator->Object().SetActive(false);
}

void UIManager::PlayEnemyHitEffect() {
  if (!hitEffect) return;
  hitEffect->SetActive(true);
  // The effect stays up for `timeToDisable` and is then switched off by name. The check above also
  // covers that later call, which uses `hitEffect` directly.
  CallAfter("OFFEnemyHitEffect", timeToDisable, &UIManager::OFFEnemyHitEffect);
}

void UIManager::OFFEnemyHitEffect() { hitEffect->SetActive(false); }

// Runs beside the hunt as a reminder that the button exists. `levelStarted` is first read after
// the opening wait, which is why `ShowInGameLevelUI` can start this before it calls `StartLevel`.
// It is read once a round, so the sequence may outlast a hunt by most of a round unless it is
// stopped.
Sequence UIManager::AnimateXRayButton() {
  xRayButton->SetActive(true);
  const Ref<SceneObject> glow = xRayButton->Child(kXRayGlowChild);
  glow->SetActive(false);
  co_await WaitSeconds(kXRayFirstHint);
  while (GameplayManager::Instance()->levelStarted) {
    xRayButton->Get<AudioSource>()->Play();
    for (int blink = 0; blink < kXRayBlinks; ++blink) {
      glow->SetActive(true);
      co_await WaitSeconds(kXRayBlinkTime);
      glow->SetActive(false);
      co_await WaitSeconds(kXRayBlinkTime);
    }
    co_await WaitSeconds(kXRayHintGap);
  }
}

Sequence UIManager::AnimateWaveText(int waveNo) {
  waveText->text = fmt::format("WAVE {}", waveNo);
  waveText->color.a = 1;
  co_await WaitSeconds(kWaveHoldTime);
  // Fades by frame time, so the speed does not depend on the frame rate. Below the faintest
  // visible value the text is cut to 0 and emptied, not left to linger as a shadow.
  while (waveText->color.a > kWaveFaintest) {
    co_await WaitEndOfFrame();
    waveText->color.a -= kWaveFadeRate * Time::Delta();
  }
  waveText->color.a = 0;
  waveText->text.clear();
}

// Goes by the scene's name alone, so a night scene must carry "Night" in it. Bullets ask this to
// decide on their lights.
bool UIManager::IsNightSceneLoaded() const { return Contains(Scenes::ActiveName(), "Night"); }

bool UIManager::IsMainmenuSceneLoaded() const {
  return EqualsIgnoreCase(Scenes::ActiveName(), GameplayManager::Instance()->mainmenuSceneName);
}

bool UIManager::IsStartingCutsceneLoaded() const {
  return EqualsIgnoreCase(Scenes::ActiveName(), kCinematicScene);
}

// Without a settings screen the sound counts as on.
bool UIManager::GetSoundStatus() const { return !settingsUI || settingsUI->soundOn; }

void UIManager::PlayButtonClick() {
  if (myAudioSource) myAudioSource->Play();
}

// `Bullet::SlowmotionFire` passes true here instead, to leave the hit zones as they were.
void UIManager::ToggleXRayView() { GameplayManager::Instance()->ToggleXRayView(false); }

void UIManager::ResumeGame() { GameplayManager::Instance()->Resume(); }

void UIManager::OnNextOrFailLevel() {
  const auto hub = GameplayManager::Instance();
  // One call serves both a retry and the next level. The number is taken as it stands, so a move
  // to the next level must have been counted before this runs.
  hub->LoadLevel(hub->CurrentLevelNo);
}

}  // namespace Korvel
