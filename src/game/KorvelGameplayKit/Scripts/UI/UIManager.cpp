// The screen state machine.
#include "game/KorvelGameplayKit/Scripts/UI/UIManager.h"

#include <utility>

#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "game/KorvelGameplayKit/Scripts/Level.h"
#include "game/KorvelGameplayKit/Scripts/Social/GAManager.h"
#include "game/KorvelGameplayKit/Scripts/UI/BackgroundMusic.h"
#include "game/KorvelGameplayKit/Scripts/UI/InAppPopupUI.h"
#include "game/KorvelGameplayKit/Scripts/UI/LevelSelectionUI.h"
#include "game/KorvelGameplayKit/Scripts/UI/SettingsUI.h"
#include "game/KorvelGameplayKit/Scripts/UI/StoreUI.h"
#include "game/KorvelGameplayKit/Scripts/UI/Tutorial.h"
#include "game/KorvelGameplayKit/Utils/InputControls.h"
#include "game/KorvelRemoteAds/RemoteConfig/Scripts/FirebaseRemoteConfigManager.h"
#include "game/KorvelRemoteAds/Scripts/AdNetworks.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Strings.h"
#include "platform/input/KeyShortcut.h"
#include "platform/rendering/Camera.h"
#include "platform/services/CustomEvents.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/OffscreenIndicator.h"
#include "platform/ui/Text.h"

namespace Korvel {
namespace {

using KorvelRemoteAds::AdNetworks;
using KorvelRemoteAds::FirebaseRemoteConfigManager;

// Unset objects are skipped, so a scene need not fill every field.
void Show(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void ReportAppEvent(std::string_view what, bool value) {
  const auto hub = GameplayManager::Instance();
  // Without a hub the report carries 0, the same number as the first level.
  GAManager::Instance()->CustomDesignEvent(
      fmt::format("Application {}_{}_CurrentLevel_{}", what, BoolText(value), hub ? hub->CurrentLevelNo : 0));
}

}  // namespace

void UIManager::OnCreate() {
  Singleton::OnCreate();
  // Hides the screen roots, so nothing left visible in the scene shows until a state is chosen.
  UpdateUI(UIState::NONE);
  Is_FTF_Done = Is_FTL_Done = AppOpenAdFirstTime = false;
}

void UIManager::OnEnable() {
  if (FirebaseRemoteConfigManager::Instance()) {
    FirebaseRemoteConfigManager::OnRemoteConfigFetchCompleted->Add(this, &UIManager::OnGameLoadedFirstTime);
  }
  AdNetworks::OnRewardGiven->Add(this, &UIManager::OnRewardGiven);
}

// Both events are reached through their classes, not through an instance, so a handler left behind
// could still be called on a disabled manager. The handlers are removed by owner.
void UIManager::OnDisable() {
  FirebaseRemoteConfigManager::OnRemoteConfigFetchCompleted->Remove(this);
  AdNetworks::OnRewardGiven->Remove(this);
}

void UIManager::OnFrame() {
  if (uiState == UIState::IN_GAME) UpdatePlayerHealth();
  // The same key closes popups and leads back to the menu, and one press must do only one thing.
  const bool back = KeyShortcut::WasPressedInVain(Key::Escape) && !isLoadingScreenActive;
  if (uiState == UIState::MAIN_MENU && back) ShowExitUI();
}

void UIManager::OnApplicationPause(bool paused) { ReportAppEvent("ONPause", paused); }

void UIManager::OnApplicationFocus(bool focused) { ReportAppEvent("HasFocus", focused); }

void UIManager::UpdateUI(UIState newUIState) {
  // Shifted before the switch because the branches read it: the settings ask whether they were
  // opened from the game, and EnterGame asks whether it must resume. Entering the same state twice
  // makes both fields equal.
  lastUIState = uiState;
  uiState = newUIState;
  CustomEvents::Send(fmt::format("ui_scene_{}_loaded", ToLower(NameOf(uiState))));

  // May be null. The screen still changes without it, but the pause, the coin count and the level
  // event are left out.
  const auto hub = GameplayManager::Instance();
  switch (newUIState) {
    case UIState::MAIN_MENU: EnterMainMenu(); break;
    case UIState::LEVEL_SELECTION:
      SetActiveUI({.levelSelection = true});
      if (levelSelectionUI) levelSelectionUI->Get<LevelSelectionUI>()->UpdateLevelsScrollRectPos();
      break;
    case UIState::STORE:
      if (hub) UpdateCoinsEarnedText(hub->totalCoins);
      SetActiveUI({.store = true});
      break;
    case UIState::IN_GAME: EnterGame(); break;
    case UIState::PAUSED:
      SetActiveUI({.pause = true});
      if (hub) hub->PauseGame();
      break;
    case UIState::SETTINGS:
      if (settingsUI) settingsUI->UpdateSettigsUI(lastUIState == UIState::IN_GAME);
      SetActiveUI({.settings = true});
      if (hub) hub->PauseGame();
      break;
    case UIState::LOADING: SetActiveUI({.loading = true}); break;
    case UIState::NONE: SetActiveUI({}); break;
    case UIState::BEFORE_LEVELCOMPLETED: SetActiveUI({.levelEnd = true}); break;
    case UIState::LEVEL_COMPLETED:
      HideIndicator();
      SetActiveUI({.levelComplete = true});
      // CurrentLevelNo starts at 0, so finishing the first level sends "level_completed_1".
      if (hub) CustomEvents::Send(fmt::format("level_completed_{}", hub->CurrentLevelNo + 1));
      break;
    case UIState::LEVEL_FAILED:
      HideIndicator();
      SetActiveUI({.levelFail = true});
      break;
    case UIState::TIMEUP_FAILED: EnterFailure({.timeupFail = true}, "time_up_failed"); break;
    case UIState::HEALTH_FAILED: EnterFailure({.healthFail = true}, "health_failed"); break;
    // This failure and the next two put their own root up together with the healthFail one. That
    // flag also selects the rectangle banner, so farar needs no term of its own there.
    case UIState::HEADSHOT_FAILED:
      EnterFailure({.healthFail = true, .headshotFail = true}, "headshot_failed");
      break;
    case UIState::LUNGSHOT_FAILED:
      EnterFailure({.healthFail = true, .lungshotFail = true}, "lungshot_failed");
      break;
    case UIState::ENEMY_FARAR: EnterFailure({.healthFail = true, .farar = true}, "enemy_farar_failed"); break;
  }
}

void UIManager::EnterMainMenu() {
  SetActiveUI({.mainMenu = true});
  if (const auto aimControls = InputControls::Instance()) aimControls->HideSniperControls();
  if (const auto music = BackgroundMusic::Instance()) music->PlayBGMusic();
  if (const auto hub = GameplayManager::Instance()) {
    UpdateTotalBirdsKilledText(hub->totalBirdsKill);
    if (hub->afterLevelEndAS) hub->afterLevelEndAS->Stop();
  }
}

void UIManager::EnterGame() {
  UpdateLevelNo();
  SetActiveUI({.ingame = true});
  // Under the in-game root the indicator is hidden along with the HUD. Keeping the local pose
  // preserves its offset from the parent instead of its place in the world.
  if (instancedIndicator && instancedIndicator->Object().Parent() != ingameUI) {
    instancedIndicator->Object().SetParent(ingameUI.Get(), SceneObject::Keep::LocalPose);
  }

  const auto hub = GameplayManager::Instance();
  if (!hub) return;
  // Once the tutorial is done, its step equals the number of hints, so ShowCurrentObject matches
  // none and hides them all.
  if (inGameTutorial && hub->CurrentLevelNo == 0) {
    inGameTutorial->ShowCurrentObject();
  } else if (inGameTutorial) {
    inGameTutorial->Object().SetActive(false);
  }
  // Without a current level the health panel keeps whatever visibility it had.
  if (playerHealthText && hub->CurrentLevel) {
    playerHealthText->Object().Parent()->SetActive(hub->CurrentLevel->aiAdjustable);
  }
  // Entering the settings paused the game, so coming straight back from them resumes it. A return
  // from PAUSED is not resumed here.
  if (lastUIState == UIState::SETTINGS) hub->Resume();
}

void UIManager::EnterFailure(const Screens& shown, std::string_view analyticsEvent) {
  SetActiveUI(shown);
  CustomEvents::Send(analyticsEvent);
}

// Applies one complete set of flags: the roots first, then the offers, the camera, the controls
// and the banner. A caller names only what should be up, since every flag it omits is false and
// hides its root.
void UIManager::SetActiveUI(const Screens& shown) {
  ShowRoots(shown);
  ShowWeaponOffers(shown);
  SetCameraMode(shown.levelFail || shown.store || shown.levelComplete || shown.settings || shown.pause);
  if (const auto aimControls = InputControls::Instance()) aimControls->Object().SetActive(shown.ingame);
  Show(touchInputRig, shown.ingame);
  if (shown.levelEnd) CountLevelEndTowardReview();
  // The weapon models are filmed only while the store is up.
  if (storeUIScript) Show(storeUIScript->weaponCamera, shown.store);

  // Read after ShowWeaponOffers, which may just have opened the in-app popup. On a level failure
  // with a weapon still locked, that popup alone brings the rectangle banner, because levelFail is
  // not in the list below.
  const bool popupIsUp = (adNotAvailableUI && adNotAvailableUI->IsActiveSelf()) ||
                         (inAppPopupUI && inAppPopupUI->Object().IsActiveSelf());
  ShowBannarRect(shown.pause || shown.settings || shown.timeupFail || shown.healthFail ||
                 shown.lungshotFail || popupIsUp);
}

void UIManager::ShowRoots(const Screens& shown) {
  // The array below holds references, so the root taken from the settings component needs a named
  // variable that outlives the loop. Unset settings give null, which Show skips.
  const Ref<SceneObject> settingsRoot = settingsUI ? Ref<SceneObject>(settingsUI->Object()) : nullptr;
  // Switched in this order. A running loading screen stays up, or the screen behind it would flash and
  // take a tap for one frame.
  const std::pair<const Ref<SceneObject>&, bool> roots[] = {
      {mainMenuUI, shown.mainMenu},
      {settingsRoot, shown.settings},
      {levelSelectionUI, shown.levelSelection},
      {storeUI, shown.store},
      {ingameUI, shown.ingame},
      {pausedUI, shown.pause},
      {beforeLevelCompleteUI, shown.levelEnd},
      {levelcompletedUI, shown.levelComplete},
      {timeupFailUI, shown.timeupFail},
      {fararUI, shown.farar},
      {healthFailUI, shown.healthFail},
      {headshotFailUI, shown.headshotFail},
      {lungshotFailUI, shown.lungshotFail},
      {levelfailedUI, shown.levelFail},
      {loadingUI, shown.loading || isLoadingScreenActive},
  };
  for (const auto& [root, isShown] : roots) Show(root, isShown);
}

void UIManager::ShowWeaponOffers(const Screens& shown) {
  if (!shown.levelFail && !shown.levelComplete) return;
  // The flag waits through other screens until a level is completed or failed, and is cleared here
  // so that one achievement is announced once.
  if (achievementWeaponPopup && achievementWeaponPopup->achievementJustUnlocked) {
    achievementWeaponPopup->achievementJustUnlocked = false;
    achievementWeaponPopup->Object().SetActive(true);
  }
  // Offered only after a failure, and only while some weapon is still locked. It can open on top
  // of the achievement popup.
  if (shown.levelFail && inAppPopupUI && !storeUIScript->AreAllWeaponsUnlocked()) {
    inAppPopupUI->Object().SetActive(true);
    inAppPopupUI->ShowRandomWeapon();
  }
}

// The camera and the canvas mode change together: a canvas drawn through the camera needs it
// running, while an overlay canvas does not.
void UIManager::SetCameraMode(bool cameraMode) {
  if (uiCamera) uiCamera->Object().SetActive(cameraMode);
  if (uiCanvas) uiCanvas->renderMode = cameraMode ? RenderMode::Camera : RenderMode::Overlay;
}

// The two banners get opposite values, so one request shows one kind and withdraws the other.
// Without an ads manager nothing happens.
void UIManager::ShowBannarRect(bool isRect) {
  const auto ads = AdNetworks::Instance();
  if (!ads) return;
  ads->ShowBannerRectAd(isRect);
  ads->ShowBannerSimpleAd(!isRect);
}

void UIManager::ShowBulletCamUI(bool show) {
  if (show) {
    // NONE doubles as the mark that the followed shot still owns the screen. If HEALTH_FAILED
    // arrives during the shot, uiState is no longer NONE and the closing call leaves the failure
    // screen alone. Call with false only after true, since the manager also starts in NONE and
    // would then open the HUD.
    UpdateUI(UIState::NONE);
  } else if (uiState == UIState::NONE) {
    UpdateUI(UIState::IN_GAME);
  }
}

}  // namespace Korvel
