// The one screen manager: everything else changes the screen through `UpdateUI`.
//
// It shows the roots of the current state and writes the HUD, starts the app, loads scenes behind the
// loading screen, starts levels, and grants what rewarded videos promised. Each concern has its own .cpp.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/KorvelGameplayKit/Scripts/UI/UIState.h"
#include "game/KorvelGameplayKit/Scripts/UI/VideoRewardType.h"
#include "game/KorvelGameplayKit/Utils/Singleton.h"
#include "platform/scene/Template.h"

class AudioSource;
class Camera;
class Canvas;
class DailyRewards;
class FreeADSManagement;
class Image;
class OffscreenIndicator;
class Text;
class TweenAnimation;
class AudioClip;

namespace Korvel {

class InAppPopupUI;
class SettingsUI;
class StoreUI;
class Tutorial;
class WeaponLalachUI;

class UIManager : public Singleton<UIManager> {
 public:
  static constexpr std::string_view RATEUSCOUNTER_PREF = "RATEUS_COUNTER";
  static constexpr std::string_view RATEUSCOMPLETED_PREF = "RATEUS_COMPLETED";
  static constexpr std::string_view INAPPREVIEW_COUNTER_PREF = "INAPPREVIEW_COUNTER";
  /// What the `COINS` video pays.
  static constexpr int kVideoCoins = 200;

  /// Which screen roots are up.
  struct Screens {
    bool mainMenu = false;
    bool levelSelection = false;
    bool store = false;
    bool ingame = false;
    bool pause = false;
    bool levelFail = false;
    bool levelComplete = false;
    bool loading = false;
    bool settings = false;
    bool levelEnd = false;
    bool timeupFail = false;
    bool healthFail = false;
    bool headshotFail = false;
    bool lungshotFail = false;
    bool farar = false;
  };

  /// Raised at the end of every loading screen that ran, just before it is hidden.
  static inline ClassWide<Event<>> OnLoadingScreenFinished;
  /// The weapon that a video lent for one level, or -1.
  static inline ClassWide<int> oneTimeWeaponGotIndex{-1};
  static inline ClassWide<bool> isGameStarted{false};
  static inline ClassWide<bool> firstTimeLoadingScreen{true};
  static inline ClassWide<int> promoGamesWaitCount{0};

  /// Written by `UpdateUI` alone.
  UIState uiState = UIState::NONE;
  UIState lastUIState = UIState::NONE;

  // The screen roots. `levelSelectionUI` carries the `LevelSelectionUI`.
  Ref<SceneObject> mainMenuUI, levelSelectionUI, storeUI, ingameUI, pausedUI, loadingUI;
  Ref<SceneObject> beforeLevelCompleteUI, levelcompletedUI, levelfailedUI;
  Ref<SceneObject> timeupFailUI, fararUI, healthFailUI, headshotFailUI, lungshotFailUI;
  Ref<SettingsUI> settingsUI;
  Ref<StoreUI> storeUIScript;

  // Popups.
  Ref<SceneObject> exitUI, rateUsUI, adNotAvailableUI, lowWeaponUI, noPlayGamesUI, achievementCoinsUI;
  Ref<InAppPopupUI> inAppPopupUI, achievementWeaponPopup, XAdsForPermanentGunPopup;
  Ref<WeaponLalachUI> weaponLaalchUI;
  Ref<SceneObject> unLockWepaonPanal;
  Ref<Image> unlockedWeaponSprite;
  Ref<FreeADSManagement> freeADSManagement;
  Ref<Tutorial> mainmenuTutorial, inGameTutorial;

  // The HUD and the level-end numbers. The health and the two shot counters are shown and hidden by
  // their labels' parents.
  Ref<Text> timerText, waveText, playerHealthText, headshotCounterText, lungshotCounterText, enemyCountText;
  Ref<Text> coinsEarnedText, currentLevelBirdsKilledText, totalBirdsKilledText, levelNoText;
  Ref<SceneObject> touchInputRig;
  /// Carries an audio source; its second child is its glow.
  Ref<SceneObject> xRayButton;
  /// The extra-time offer on the time-up screen.
  std::vector<Ref<SceneObject>> rewardTimeObjects;
  Ref<SceneObject> hitEffect;
  float timeToDisable = 0;
  Template offscreenIndicatorPrefab;

  // The loading screen.
  Ref<Image> loadingBar;
  Ref<Text> loadingText, tipsText;
  std::vector<std::string> loadingTips;

  Ref<Canvas> uiCanvas, storeCanvas;
  Ref<Camera> uiCamera;
  std::shared_ptr<const AudioClip> uiBtnClick;
  /// What a coin shower plays, and the counter that it pulses.
  Ref<AudioSource> coinsSound;
  Ref<TweenAnimation> coinsContainer;

  /// The reward that the next video grants. It stays pending when a video fails.
  VideoRewardType videoRewardType = VideoRewardType::NONE;
  int freeOneTimeWeaponIndex = -1;

  /// A level's intro has been created in this run.
  bool Is_FTF_Done = false;
  /// The first loading screen has begun.
  bool Is_FTL_Done = false;
  /// The start ads have had their first run.
  bool AppOpenAdFirstTime = false;
  bool isLoadingScreenActive = false;
  Ref<OffscreenIndicator> instancedIndicator;

  // Screens.

  void UpdateUI(UIState newUIState);
  void SetActiveUI(const Screens& shown);
  /// The medium rectangle in place of the standard banner, or the reverse.
  void ShowBannarRect(bool isRect);
  /// Clears the screen for a followed shot; gives the HUD back unless the level has ended meanwhile.
  void ShowBulletCamUI(bool show);

  // The HUD.

  /// "02:05".
  static std::string GetFormatedTime(float time);
  void UpdateTimer(float time);
  void UpdateEnemyCount(int enemyCount);
  void UpdateCoinsEarnedText(int earnedCoins);
  void UpdateCurrentBirdsKilledText(int birdsKilled);
  void UpdateTotalBirdsKilledText(int birdsKilled);
  void UpdateLevelNo();
  /// True shows the extra-time offer.
  void ShowRewardTimeUI(bool show);
  void ShowAchievementCoinsUI(int coins);
  /// Grants and announces the weapon that the second level gives away.
  void UnlockAndUpdateWeapon();
  void ToggleUnlockWeaponPanal(bool toggle);
  void ToggleIndicator();
  void PlayEnemyHitEffect();
  void OFFEnemyHitEffect();
  Sequence AnimateXRayButton();
  Sequence AnimateWaveText(int waveNo);

  bool IsNightSceneLoaded() const;
  bool IsMainmenuSceneLoaded() const;
  bool IsStartingCutsceneLoaded() const;
  bool GetSoundStatus() const;

  // For controls.

  void PlayButtonClick();
  void ToggleXRayView();
  void ResumeGame();
  void OnNextOrFailLevel();
  void ShowRateUsUI();
  void OpenRateUsURL();
  void ShowInAppReview();
  void SendMail();
  void ShowExitUI();
  void ExitApp();

  // Starting the app, loading scenes and starting levels.

  void OnGameLoadedFirstTime();
  void SetupStartupObjects();
  void LoadScene(std::string sceneName);
  void LoadLastPlayedLevel();
  void ShowLoadingScreenFromButtonClick();
  void ShowIntroCutscene();
  void ShowInGameLevelUI();

  // Rewarded videos.

  /// Notes what the video is for and asks for it. False when there is no ads manager to ask, or when an
  /// earlier video is still pending and this request is ignored.
  bool RequestVideo(VideoRewardType reward, int weaponIndex = -1);
  void GetExtraTime();
  void GetExtraCoins();
  void GetXCoins();
  void UpdaterRewardType(VideoRewardType newType);
  void OnRewardGiven();
  void ToggleUICanvases(bool show);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

 private:
  void EnterMainMenu();
  void EnterGame();
  void EnterFailure(const Screens& shown, std::string_view analyticsEvent);
  void ShowRoots(const Screens& shown);
  void ShowWeaponOffers(const Screens& shown);
  void SetCameraMode(bool cameraMode);
  void UpdatePlayerHealth();
  void HideIndicator();
  void RenewIndicator();

  Sequence LoadAsyncScene(std::string sceneName);
  Sequence SimulateLoadingScreen(float maxLoadingTime);
  void BeginLoadingScreen();
  void EndLoadingScreen();
  void SceneAsync_completed(SceneLoad& load);
  void StartTheGame();
  Sequence DelayedLevelStart();

  void CountVideoTowardWeapon();
  Sequence XCoinsRewardCompleted();
  Sequence WaitAndToggleCanvas(bool show);

  void CountStartTowardRateUs();
  void CountLevelEndTowardReview();
  Sequence RequestReview();

  Ref<AudioSource> myAudioSource;
  Ref<DailyRewards> dailyRewardPanel;
  std::shared_ptr<SceneLoad> sceneAsync;
  SequenceHandle levelStart;
  SequenceHandle xRayHint;
};

}  // namespace Korvel
