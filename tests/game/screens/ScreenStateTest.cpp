/*
 * Drives the game from screen to screen and checks what is shown, which input is live, what is
 * saved and what is reported. The tests start the game with Launch(), act through button labels
 * with Press() or directly on the UIManager with UpdateUI(), and then read scene objects, Prefs or
 * the analytics file. Relaunch() plays a second run, so what is checked after it has to come
 * through saved data. In the same way, values put into Prefs ahead of Launch() stand for what an
 * earlier run left.
 */
#include <gmock/gmock.h>

#include "backends/headless/HeadlessHost.h"
#include "backends/local/AnalyticsFile.h"
#include "game/KorvelGameplayKit/Scripts/Social/SocialManager.h"
#include "game/KorvelGameplayKit/Scripts/UI/InAppPopupUI.h"
#include "game/KorvelGameplayKit/Scripts/UI/SettingsUI.h"
#include "game/KorvelGameplayKit/Scripts/UI/StoreUI.h"
#include "game/KorvelGameplayKit/Scripts/UI/Tutorial.h"
#include "game/KorvelGameplayKit/Scripts/UI/UIButtonOnClick.h"
#include "game/KorvelGameplayKit/Utils/InputControls.h"
#include "platform/application/Files.h"
#include "platform/prefs/Prefs.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/Quality.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/support/GameTest.h"
#include "tools/common/Hands.h"

namespace {

using Korvel::UIManager;
using ScreenStateTest = GameTest;

TEST_F(ScreenStateTest, EachStateShowsItsRootsAndNoOthers) {
  Launch();
  UIManager& ui = Screens();
  const Ref<SceneObject> settingsRoot = ui.settingsUI->Object();
  // One row per state: the roots that must be active in it, and whether the canvas is drawn
  // through the UI camera. A new state needs its row here, because the roots of the other rows are
  // what each state is checked against.
  struct Case {
    UIState state;
    std::vector<Ref<SceneObject>> roots;
    bool cameraMode = false;
  };
  const std::vector<Case> cases{
      {UIState::LEVEL_SELECTION, {ui.levelSelectionUI}},
      {UIState::STORE, {ui.storeUI}, true},
      {UIState::IN_GAME, {ui.ingameUI}},
      {UIState::PAUSED, {ui.pausedUI}, true},
      {UIState::TIMEUP_FAILED, {ui.timeupFailUI}},
      {UIState::HEALTH_FAILED, {ui.healthFailUI}},
      {UIState::LEVEL_FAILED, {ui.levelfailedUI}, true},
      {UIState::LEVEL_COMPLETED, {ui.levelcompletedUI}, true},
      {UIState::LOADING, {ui.loadingUI}},
      {UIState::SETTINGS, {settingsRoot}, true},
      {UIState::BEFORE_LEVELCOMPLETED, {ui.beforeLevelCompleteUI}},
      {UIState::NONE, {}},
      {UIState::HEADSHOT_FAILED, {ui.healthFailUI, ui.headshotFailUI}},
      {UIState::LUNGSHOT_FAILED, {ui.healthFailUI, ui.lungshotFailUI}},
      {UIState::ENEMY_FARAR, {ui.healthFailUI, ui.fararUI}},
      {UIState::MAIN_MENU, {ui.mainMenuUI}},
  };
  for (const Case& shown : cases) {
    SCOPED_TRACE(NameOf(shown.state));
    ui.UpdateUI(shown.state);
    Frames(2);
    // Goes over the roots of the whole table, so a root left on by the previous state is caught
    // too. In HEADSHOT_FAILED, healthFailUI and headshotFailUI each count once and must be active,
    // while fararUI counts zero and must not. NONE has no roots, so there everything has to be
    // off.
    for (const Case& other : cases) {
      for (const auto& root : other.roots)
        EXPECT_EQ(root->IsActive(), std::ranges::count(shown.roots, root) == 1) << root->Name();
    }
    EXPECT_EQ(ui.uiCanvas->renderMode == RenderMode::Camera, shown.cameraMode);
    EXPECT_EQ(ui.uiCamera->IsLive(), shown.cameraMode);
    EXPECT_EQ(ui.touchInputRig->IsActive(), shown.state == UIState::IN_GAME);
    EXPECT_EQ(InputControls::Instance()->IsLive(), shown.state == UIState::IN_GAME);
    EXPECT_EQ(ui.storeUIScript->weaponCamera->IsActive(), shown.state == UIState::STORE);
  }
}

TEST_F(ScreenStateTest, ScreensRewardsAndPurchasesAreReportedToAnalytics) {
  Launch();
  Press("Store");
  WatchVideo("+200 coins");
  // Adds the full price on top of the video's coins, so the weapon can be bought whatever it
  // costs.
  Hub().AddCoins(Hub().weaponsData[1]->coinsPrice);
  Press("Weapon 2");
  Press("Buy");
  Screens().UpdateUI(UIState::HEADSHOT_FAILED);
  Screens().UpdateUI(UIState::LEVEL_COMPLETED);
  Screens().LoadLastPlayedLevel();
  Stop();

  const std::string events = Files::Read(folder.Path() / local::AnalyticsFile::kName).value();
  // Each search starts where the last match began, so the texts must turn up in this order.
  // Reordering the steps above means reordering the list. Several texts may lie in one record, as
  // long as each starts no earlier than the one before.
  size_t from = 0;
  for (const char* event :
       {"ui_scene_none_loaded", "Game Loaded First Time", "ui_scene_main_menu_loaded",
        "ui_scene_store_loaded", "Application ONPause_True_CurrentLevel_0",
        R"("itemType":"RewardedAD","itemId":"COINS")", R"("flow":"sink")", R"("headshot_failed")",
        "level_completed_1", R"("first":"Level NO_ ","second":"0","third":"Selecting Level")"}) {
    from = events.find(event, from);
    ASSERT_NE(from, std::string::npos) << event;
  }
}

// Fractions are cut off, not rounded: 125.9 is two minutes and 5.9 seconds, which gives 02:05.
// Negative times read as zero, and minutes run on past 59 instead of turning into hours, so 6000
// gives 100:00.
TEST(FormattedTime, IsMinutesAndSeconds) {
  const std::pair<float, const char*> cases[]{{0, "00:00"},      {-0.5f, "00:00"}, {59.99f, "00:59"},
                                              {125.9f, "02:05"}, {670, "11:10"},   {6000, "100:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(UIManager::GetFormatedTime(seconds), text);
}

TEST_F(ScreenStateTest, EscapeDoesOneThingAtATime) {
  Launch();
  // Each control opens something that covers the Store button, and a single Escape has to uncover
  // it again. With nothing open, the next Escape asks whether to leave the game.
  for (const char* control : {"Store", "Play", "Settings", "Free coins", "More games", "Rate"}) {
    SCOPED_TRACE(control);
    Press(control);
    EXPECT_FALSE(CanPress("Store"));
    PressEscape();
    EXPECT_TRUE(CanPress("Store"));
  }
  PressEscape();
  Press("Stay");
  EXPECT_FALSE(Application::IsQuitting());
  PressEscape();
  Press("Exit");
  EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(ScreenStateTest, TheBulletCameraGivesTheHudBackOnlyIfTheLevelHasNotEnded) {
  Launch();
  Screens().ShowBulletCamUI(true);
  Screens().ShowBulletCamUI(false);
  EXPECT_EQ(Screens().uiState, UIState::IN_GAME);
  // The time runs out while the bullet camera is on. Turning the camera off must then leave the
  // failure screen alone and not return to IN_GAME.
  Screens().ShowBulletCamUI(true);
  Screens().UpdateUI(UIState::TIMEUP_FAILED);
  Screens().ShowBulletCamUI(false);
  EXPECT_EQ(Screens().uiState, UIState::TIMEUP_FAILED);
}

TEST_F(ScreenStateTest, EveryThirdLevelEndAsksForAReview) {
  Launch();
  // The saved counter goes 1, 2 and back to 0 at the third level end, which is when the review
  // card comes up and covers Continue.
  for (const int count : {1, 2, 0}) {
    Screens().UpdateUI(UIState::BEFORE_LEVELCOMPLETED);
    Run(2);
    EXPECT_EQ(Prefs::GetInt(UIManager::INAPPREVIEW_COUNTER_PREF), count);
    EXPECT_EQ(CanPress("Continue"), count != 0) << "the store's card covers the screen";
  }
}

TEST_F(ScreenStateTest, RatingIsAskedOnceAndMailOpensItsLink) {
  Launch();
  EXPECT_EQ(Prefs::GetInt(UIManager::RATEUSCOUNTER_PREF), 1);
  Press("Rate");
  Press("Rate now");
  Press("Mail");
  const auto& app = *Korvel::SocialManager::Instance()->settings;
  EXPECT_THAT(HeadlessHost::Current().openedLinks,
              testing::ElementsAre(app.rateusURLAndroid,
                                   testing::StartsWith("mailto:" + app.toEmailAddress + "?subject=")));
  // The player has already pressed Rate now, so a further request must leave the panel closed.
  Screens().ShowRateUsUI();
  EXPECT_FALSE(Screens().rateUsUI->IsActive());
}

TEST_F(ScreenStateTest, SettingsAreAppliedAndSaved) {
  // Both values have to be saved ahead of Launch(), since the checks below expect the game to
  // start with them.
  Prefs::SetString("GRAPHICS_QUALITY", "high");
  Prefs::SetFloat("AIMSENSITIVITY", 47.5f);
  Launch();
  EXPECT_EQ(Quality::Level(), QualityLevel::High);
  Press("Settings");
  const auto screen = Screens().settingsUI;
  EXPECT_EQ(screen->aimValueText->text, "47.5");
  screen->zoomAimSlider->SetValue(30);
  EXPECT_EQ(screen->zoomAimValueText->text, "30.00");
  Press("Low");
  Press("Sound");

  // The new quality and zoom sensitivity, and the sound switch, must survive into the next run.
  // Music is checked as well because switching off the sound must not take it along.
  Relaunch();
  EXPECT_EQ(Quality::Level(), QualityLevel::Low);
  EXPECT_FALSE(Screens().GetSoundStatus());
  EXPECT_TRUE(Screens().settingsUI->musicOn);
  EXPECT_EQ(InputControls::Instance()->aimZoomSensitivity, 30);
}

TEST_F(ScreenStateTest, SettingsOpenedInAHuntPauseItAndLeadBackToIt) {
  Launch();
  EnterLevel(0);
  Screens().UpdateUI(UIState::SETTINGS);
  EXPECT_TRUE(Hub().GamePaused);
  // The button is pressed by its object's name, taken from the settings screen itself, so it is
  // this screen's way back that is tested.
  Press(Screens().settingsUI->backButton->Object().Name());
  EXPECT_EQ(Screens().uiState, UIState::IN_GAME);
  EXPECT_FALSE(Hub().GamePaused);
}

// Only the button a step waits for moves the tutorial on: a visit to the store changes nothing,
// Play does. The step reached is kept across runs, and after the last one the tutorial stays
// completed.
TEST_F(ScreenStateTest, TheMenuTutorialMovesOnWithItsButtonsAndEndsForGood) {
  Launch();
  EXPECT_TRUE(Sees("first hunt"));
  Press("Store");
  PressEscape();
  EXPECT_TRUE(Sees("first hunt")) << "another button is not this step's";
  Press("Play");
  Relaunch();
  EXPECT_TRUE(Sees("Hunts pay coins"));
  Press("Got it");
  Press("Got it");
  Relaunch();
  EXPECT_TRUE(Screens().mainmenuTutorial->Completed);
  EXPECT_FALSE(CanPress("Got it"));
}

TEST_F(ScreenStateTest, TheHuntTutorialGoesOnAfterARetry) {
  // Starts the tutorial at step 1, as if the step before had been done in an earlier run.
  Prefs::SetInt("TUTORIAL_InGame", 1);
  Launch();
  EnterLevel(0);
  Run(1);
  // Entering the level a second time is the retry. The step must still be 1 afterwards, and the
  // right and then the left mouse button must still carry the tutorial through to a saved 3.
  EnterLevel(0);
  ASSERT_EQ(Screens().inGameTutorial->GetCurrentStep(), 1);
  Run(1);
  Hands::Stroke(Key::MouseRight);
  Run(1);
  EXPECT_EQ(Screens().inGameTutorial->GetCurrentStep(), 2);
  Hands::Stroke(Key::MouseLeft);
  Frames(4);
  EXPECT_EQ(Prefs::GetInt("TUTORIAL_InGame"), 3);
}

}  // namespace
