// The start of the app, the loading screen, and the start of a level.
#include "game/InGamePromo/InGamePromoManager.h"
#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "game/KorvelGameplayKit/Scripts/Level.h"
#include "game/KorvelGameplayKit/Scripts/LevelIntroCutscene.h"
#include "game/KorvelGameplayKit/Scripts/Social/GAManager.h"
#include "game/KorvelGameplayKit/Scripts/UI/DailyRewards.h"
#include "game/KorvelGameplayKit/Scripts/UI/InAppPopupUI.h"
#include "game/KorvelGameplayKit/Scripts/UI/LevelSelectionUI.h"
#include "game/KorvelGameplayKit/Scripts/UI/SettingsUI.h"
#include "game/KorvelGameplayKit/Scripts/UI/Tutorial.h"
#include "game/KorvelGameplayKit/Scripts/UI/UIManager.h"
#include "game/KorvelRemoteAds/Scripts/AdNetwork.h"
#include "game/KorvelRemoteAds/Scripts/AdNetworks.h"
#include "platform/application/Application.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/OffscreenIndicator.h"
#include "platform/ui/Text.h"

namespace Korvel {
namespace {

// In seconds. The first loading screen has this fixed length, and later ones draw theirs from the
// range below.
constexpr float kFirstLoadingTime = 5;
constexpr float kShortestLoadingTime = 2;
constexpr float kLongestLoadingTime = 3;
constexpr float kLevelStartDelay = 1;
constexpr int kLevelStartsToPromotion = 5;
/// The level list applies its own, stricter gate after this one.
constexpr std::array kLoansFitForPrecision{2, 5, 6};

float LaterLoadingTime() { return Random::Range(kShortestLoadingTime, kLongestLoadingTime); }

}  // namespace

// The audio source has to be found before `SetupStartupObjects`, which gives it its clip, and the
// panels are put in their starting state before the first scene is asked for.
void UIManager::OnGameLoadedFirstTime() {
  myAudioSource = Object().Get<AudioSource>();
  dailyRewardPanel = Object().GetInChildren<DailyRewards>();
  if (mainmenuTutorial) mainmenuTutorial->Init(true);
  if (inGameTutorial) inGameTutorial->Init(false);
  SetupStartupObjects();
  // The hub answers with the name of the scene to open, not with a yes or no.
  LoadScene(GameplayManager::Instance()->CanLoadIntro());
  *promoGamesWaitCount = 0;
  GAManager::Instance()->CustomDesignEvent("Game Loaded First Time");
}

void UIManager::SetupStartupObjects() {
  timerText->text = "0";
  enemyCountText->text = "0";
  waveText->text.clear();
  settingsUI->InitSettings();
  // Only now does the click get its clip, so that loading the settings makes no sound.
  myAudioSource->playOnEnable = false;
  myAudioSource->clip = uiBtnClick;

  achievementWeaponPopup->Object().SetActive(false);
  for (const auto& popup :
       {exitUI, rateUsUI, achievementCoinsUI, adNotAvailableUI, lowWeaponUI, noPlayGamesUI, hitEffect}) {
    popup->SetActive(false);
  }
  InGamePromoManager::Instance()->TogglePromoContent(false);
  *oneTimeWeaponGotIndex = -1;
}

void UIManager::LoadScene(std::string sceneName) { StartSequence(LoadAsyncScene(std::move(sceneName))); }

// The scene loads while the loading screen runs, and neither waits for the other. The bar shows
// time passed and not real progress, so `SceneAsync_completed` may come while the bar is still
// filling; `DelayedLevelStart` allows for that.
Sequence UIManager::LoadAsyncScene(std::string sceneName) {
  loadingUI->SetActive(true);
  sceneAsync = Scenes::LoadAsync(sceneName);
  sceneAsync->completed.Add(this, &UIManager::SceneAsync_completed);
  const float loadingTime = *firstTimeLoadingScreen ? kFirstLoadingTime : LaterLoadingTime();
  co_await SimulateLoadingScreen(loadingTime);
}

// Shows the same screen with no scene load behind it.
void UIManager::ShowLoadingScreenFromButtonClick() {
  StartSequence(SimulateLoadingScreen(LaterLoadingTime()));
}

Sequence UIManager::SimulateLoadingScreen(float maxLoadingTime) {
  // One loading screen at a time. A second request, such as a scene load just after a button has
  // opened the screen, leaves the running bar alone and ends after one frame.
  if (!isLoadingScreenActive) {
    BeginLoadingScreen();
    for (float elapsed = 0; elapsed < maxLoadingTime;) {
      elapsed += Time::Delta();
      // The last frame usually overshoots: 2.51 seconds of 2.5 would be more than a full bar. The
      // percentage is cut to a whole number, so 99.9 still reads 99%.
      const float progress = Clamp01(elapsed / maxLoadingTime);
      loadingBar->fillAmount = progress;
      loadingText->text = fmt::format("{}%", static_cast<int>(100 * progress));
      // Repeated each frame, so the screen comes back if something else hides it while the bar
      // runs.
      loadingUI->SetActive(true);
      co_await WaitEndOfFrame();
    }
    EndLoadingScreen();
  }
  co_await WaitEndOfFrame();
}

void UIManager::BeginLoadingScreen() {
  SetCameraMode(false);
  isLoadingScreenActive = true;
  loadingUI->SetActive(true);
  tipsText->text = "HINT: " + Random::Pick(loadingTips);
  loadingBar->fillAmount = 0;
  // The first loading screen goes without a banner. The flag is set after the test, so banners
  // begin with the second one.
  if (Is_FTL_Done) ShowBannarRect(true);
  Is_FTL_Done = true;
}

void UIManager::EndLoadingScreen() {
  // The app-open ad belongs to the end of the first loading screen, on Android only. This has to
  // be asked before the flag is cleared below.
  if (*firstTimeLoadingScreen && Application::Platform() == RuntimePlatform::Android) {
    const auto ads = KorvelRemoteAds::AdNetworks::Instance();
    if (ads && ads->applovinHandler) ads->applovinHandler->ShowAppOpenAd();
  }
  *firstTimeLoadingScreen = false;
  ShowBannarRect(false);
  // Cleared before the event is raised, so its listeners already find the loading screen finished.
  // It also releases a `DelayedLevelStart` that is waiting.
  isLoadingScreenActive = false;
  OnLoadingScreenFinished->Raise();
  loadingUI->SetActive(false);
  if (dailyRewardPanel) {
    // The daily reward shows only over the main menu and only when one is ready; in other cases
    // this line hides it.
    dailyRewardPanel->canvas->Object().SetActive(uiState == UIState::MAIN_MENU &&
                                                 dailyRewardPanel->readyToClaim);
  }
}

void UIManager::SceneAsync_completed(SceneLoad&) {
  // A level that was still waiting to start has just been replaced, and must not be set up in this scene.
  levelStart.Stop();
  // The first scene to finish loading starts the game, whatever scene it is. After that the menu
  // and the opening cutscene lead to the menu state, and any other scene is taken for a hunt.
  if (!*isGameStarted) {
    StartTheGame();
  } else if (IsMainmenuSceneLoaded() || IsStartingCutsceneLoaded()) {
    UpdateUI(UIState::MAIN_MENU);
    ShowBannarRect(false);
  } else {
    levelStart = StartSequence(DelayedLevelStart());
  }
}

void UIManager::StartTheGame() {
  *isGameStarted = true;
  UpdateUI(UIState::MAIN_MENU);
  CountStartTowardRateUs();
}

Sequence UIManager::DelayedLevelStart() {
  while (isLoadingScreenActive) co_await WaitEndOfFrame();
  // The count starts at 0 and goes back to 1 when a promotion is due. The fifth level start
  // therefore brings the first one, and after it every fourth: the ninth, the thirteenth and so
  // on.
  const bool promotionIsDue = ++*promoGamesWaitCount >= kLevelStartsToPromotion;
  if (promotionIsDue) *promoGamesWaitCount = 1;
  RenewIndicator();

  UpdateUI(UIState::LOADING);
  co_await WaitSeconds(kLevelStartDelay);
  UpdateUI(UIState::NONE);

  // The promotion's own control starts the intro.
  if (promotionIsDue) InGamePromoManager::Instance()->TogglePromoContent(true);
  const auto hub = GameplayManager::Instance();
  if (hub->afterLevelEndAS) hub->afterLevelEndAS->Stop();
  // The level has to be set up before its intro. When a promotion is up, the intro waits for
  // `ShowIntroCutscene` to be called from there.
  hub->SetupLevelElements();
  if (!promotionIsDue) ShowIntroCutscene();
}

void UIManager::RenewIndicator() {
  // The old indicator goes first, so that two do not lie on the screen together. Without a prefab
  // no new one is made.
  if (instancedIndicator) instancedIndicator->Object().Destroy();
  if (!offscreenIndicatorPrefab) return;
  instancedIndicator = Instantiate(offscreenIndicatorPrefab).Get<OffscreenIndicator>();
  instancedIndicator->Object().SetActive(true);
}

void UIManager::ShowIntroCutscene() {
  // This may be reached from the promotion itself, so the promotion is put away before the intro
  // begins.
  InGamePromoManager::Instance()->TogglePromoContent(false);
  UpdateUI(UIState::NONE);
  if (const auto intro = Scenes::FindFirst<LevelIntroCutscene>()) {
    intro->StartCutscene();
  } else {
    // Without an intro in the scene only the error is logged, and nothing here goes on to the
    // hunt.
    Log::Error("LevelIntroScene is missing inside scene!");
  }
}

void UIManager::ShowInGameLevelUI() {
  const auto hub = GameplayManager::Instance();
  const Level& level = *hub->CurrentLevel;
  // The last hunt's hint may still be waiting for its turn, and would blink on top of this one's.
  xRayHint.Stop();
  // The hint is for levels that ask for a shot at the lungs or the head; in others the button is
  // hidden altogether.
  if (level.lungsshotLevel || level.headshotlevel) {
    xRayHint = StartSequence(AnimateXRayButton());
  } else {
    xRayButton->SetActive(false);
  }
  // The counter's parent is switched, so whatever frames the number goes with it.
  headshotCounterText->Object().Parent()->SetActive(level.headshotlevel);
  lungshotCounterText->Object().Parent()->SetActive(level.lungsshotLevel);
  UpdateUI(UIState::IN_GAME);
  // Comes last, when the screen already shows the hunt.
  hub->StartLevel();
}

void UIManager::LoadLastPlayedLevel() {
  const auto hub = GameplayManager::Instance();
  const int index = hub->GetLastPlayedLevel();
  // An unfit weapon brings up the warning and loads nothing. Otherwise the level list does the
  // loading, so its own checks still apply.
  if (!LevelSelectionUI::IsWeaponFitFor(index, kLoansFitForPrecision)) {
    lowWeaponUI->SetActive(true);
    return;
  }
  levelSelectionUI->Get<LevelSelectionUI>()->LoadLevel(index);
}

}  // namespace Korvel
