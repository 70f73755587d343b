/*
 * Follows the way from launch through the menu and the level list into a level, and checks the
 * loading screens, hints, promotions and weapon rules met on it. Most tests begin with Launch; two
 * load the first scene themselves because they need to act before the menu is up. Hub() holds the
 * levels, weapons and coins, Screens() what is shown, and Prefs what survives a restart. Many
 * checks compare Scenes::LoadsRequested before and after an action, which tells whether a load was
 * asked for without waiting for it.
 */
#include "content/Content.h"
#include "game/KorvelGameplayKit/Scripts/UI/BackgroundMusic.h"
#include "game/KorvelGameplayKit/Scripts/UI/DailyRewards.h"
#include "game/KorvelGameplayKit/Scripts/UI/LevelSelectionUI.h"
#include "game/weapons/playercontroller.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Strings.h"
#include "platform/prefs/Prefs.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "tests/support/GameTest.h"
#include "tools/common/Hands.h"

namespace {

using Korvel::LevelSelectionUI;
using Korvel::UIManager;

class LoadingTest : public GameTest {
 protected:
  static LevelSelectionUI& List() { return *Screens().levelSelectionUI->Get<LevelSelectionUI>(); }

  static int FirstPrecisionLevel() {
    const auto& levels = Hub().levelSceneData;
    // With no such level this gives the number of levels, which is one past the last valid index.
    return static_cast<int>(
        std::ranges::find_if(levels, [](const auto& entry) { return entry.level->headshotlevel; }) -
        levels.begin());
  }

  /// Runs a loading screen to its end, trying the back key all the while. Returns how long it lasted.
  double SitThroughLoading() {
    const double start = Time::Now();
    // The loading screen must already be up when this is called; otherwise the loop does not run
    // and the time returned is zero.
    for (int frame = 0; Screens().isLoadingScreenActive; ++frame) {
      EXPECT_TRUE(Screens().loadingUI->IsActive());
      // The conversion stops at the percent sign, so "57%" reads as 57; a text without a leading
      // number would throw.
      EXPECT_LE(std::stoi(Screens().loadingText->text), 100);
      for (const Ui::Control& control : Ui::PressableControls()) {
        // While loading, a control may be pressable only if it belongs to a service overlay, so
        // nothing of the menu beneath can be reached.
        EXPECT_TRUE(control.object->GetInParents<Canvas>()->isServiceOverlay) << control.name;
      }
      // Escape is struck once, at frame 15, when the screen is well under way.
      if (frame == 15) Hands::Stroke(Key::Escape);
      Frames();
    }
    EXPECT_EQ(Screens().loadingText->text, "100%");
    return Time::Now() - start;
  }
};

TEST_F(LoadingTest, TheFirstLaunchShowsTheCinematicWithNoMenuOverIt) {
  int finished = 0;
  // The handler is added before the first scene loads, so that neither of the two loading screens
  // is missed: one before the cinematic, one before the menu.
  UIManager::OnLoadingScreenFinished->Add([&finished] { ++finished; });
  Scenes::Load(content::kFirstScene);
  Frames();
  ASSERT_TRUE(RunUntil([] { return Screens().isLoadingScreenActive; }));
  EXPECT_NEAR(SitThroughLoading(), 5, 0.1);
  EXPECT_EQ(Scenes::ActiveName(), "Starting_Cinematic");
  // The state already says main menu during the cinematic, so the menu's absence has to be checked
  // by what is shown. The Escape struck while loading must not have opened the exit panel either.
  EXPECT_EQ(Screens().uiState, UIState::MAIN_MENU);
  EXPECT_FALSE(Screens().exitUI->IsActive());
  EXPECT_FALSE(Sees("Free coins"));

  WaitUntil("the menu", [] { return CanPress("Play"); });
  EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
  EXPECT_EQ(finished, 2);
}

TEST_F(LoadingTest, ADoubleTapStartsOneLoadAndTheLevelFollowsIt) {
  Launch();
  Press("Play");
  Press("Level 1");
  const int loads = Scenes::LoadsRequested();
  // The position is taken once, before the first click, because the button may be gone by the
  // second.
  const Vec2 start = Hands::Find("Start hunt")->position;
  Hands::Click(start);
  Hands::Click(start);
  ASSERT_TRUE(RunUntil([] { return Screens().isLoadingScreenActive; }));
  EXPECT_NEAR(SitThroughLoading(), 2.5, 0.6);
  EXPECT_EQ(Scenes::LoadsRequested(), loads + 1);
  // The state stays at LOADING for a moment after the screen has closed, and only then turns to
  // NONE.
  EXPECT_EQ(Screens().uiState, UIState::LOADING);
  Run(1.1f);
  EXPECT_EQ(Screens().uiState, UIState::NONE);
  StartFromIntro();
  EXPECT_TRUE(Hub().levelStarted);
  EXPECT_EQ(Screens().levelNoText->text, "level 1");
  EXPECT_FALSE(Screens().xRayButton->IsActive());
  EXPECT_FALSE(BackgroundMusic::Instance());
}

TEST_F(LoadingTest, ALoadThatOvertakesAnotherSetsUpOneLevel) {
  Launch();
  Hub().LoadLevel(0);
  Run(0.5f);
  EnterLevel(1);
  // Inactive objects are searched too, so a second player that was merely switched off would also
  // be found.
  EXPECT_EQ(Scenes::FindAll<playercontroller>(Search::IncludeInactive).size(), 1);
}

TEST_F(LoadingTest, ADragOrTheWheelComesToRestOnAPage) {
  Launch();
  Press("Play");
  const auto page = [] {
    // Dividing by the step turns the scroll position into a page number, where 0 is the first
    // page.
    return List().levelButtonsScrollRect->GetNormalizedPosition() / LevelSelectionUI::kPageStep;
  };
  Input::PostFinger(0, Input::FingerPhase::Down, {900, 360});
  // Ten moves from 900 to 720, with the finger lifted at 700, drag the list 200 units to the left.
  // It must then settle exactly on the next page.
  for (float x = 900; x > 700; x -= 20) {
    Input::PostFinger(0, Input::FingerPhase::Move, {x, 360});
    Frames();
  }
  Input::PostFinger(0, Input::FingerPhase::Up, {700, 360});
  Run(1);
  EXPECT_NEAR(page(), 1, 0.001);
  Input::PostMousePosition({640, 360});
  Frames();
  // One wheel step of +1 goes back from page 1 to page 0.
  Input::PostWheel(1);
  Run(1);
  EXPECT_NEAR(page(), 0, 0.001);
}

TEST_F(LoadingTest, ThePromotionComesAtTheFifthLevelStartAndThenEveryFourth) {
  Launch();
  std::vector<int> promoted;
  for (int start = 1; start <= 9; ++start) {
    Hub().LoadLevel(0);
    WaitUntil("the level", [] { return Screens().uiState == UIState::NONE; });
    // The offer does not come with the level itself, so four seconds are allowed before looking
    // for it.
    Run(4.1f);
    if (CanPress("Ready")) promoted.push_back(start);
    StartFromIntro();
  }
  // The fifth start brings the first one, and 5 + 4 = 9 the second.
  EXPECT_EQ(promoted, (std::vector{5, 9}));
}

TEST_F(LoadingTest, TheXRayButtonBlinksTenSecondsIntoEachPrecisionHunt) {
  Launch();
  // The reference is taken once and used for both hunts, so the button has to outlast the loading
  // of a level.
  const SceneObject& glow = Screens().xRayButton->Child(1);
  for (int attempt = 0; attempt < 2; ++attempt) {
    EnterLevel(FirstPrecisionLevel());
    EXPECT_TRUE(Screens().headshotCounterText->IsLive());
    const double start = Time::Now();
    // A glow left on from the first hunt would end this wait at once and give about 0 seconds
    // instead of 10.
    ASSERT_TRUE(RunUntil([&glow] { return glow.IsActive(); }));
    EXPECT_NEAR(Time::Now() - start, 10, 0.3);
    Run(12);
  }
}

TEST_F(LoadingTest, ADailyRewardThatIsReadyShowsAfterTheMenuHasLoaded) {
  // The scene is loaded directly, so that the reward panel can be put in place before the menu has
  // come up.
  Scenes::Load(content::kFirstScene);
  Prefs::SetInt("INTRO_CUTSCENE", 0);
  Frames();
  auto& daily = Screens().Object().AddChild("Daily").Add<DailyRewards>();
  daily.canvas = daily.Object().AddChild("Panel").Add<Canvas>();
  // The panel starts switched off, so finding it live later proves that the game opened it.
  daily.canvas->Object().SetActive(false);
  daily.readyToClaim = true;
  WaitUntil("the daily panel", [&daily] { return daily.canvas->IsLive(); });
  Press("Play");
  EnterLevel(0);
  EXPECT_FALSE(daily.canvas->IsLive());
}

TEST_F(LoadingTest, TheMenuMusicFollowsItsSwitch) {
  Launch();
  const auto playing = [] { return BackgroundMusic::Instance()->Object().Get<AudioSource>()->IsPlaying(); };
  EXPECT_TRUE(playing());
  Press("Settings");
  Press("Music");
  PressEscape();
  EXPECT_FALSE(playing());
}

TEST_F(LoadingTest, TheListOpensOnThePageOfTheSavedLevel) {
  // Saved index 14 opens the second page and 148 the tenth, at 9 * 0.1106814 = 0.9961326. The
  // values 149, -40 and the largest int fall back to the first page.
  const std::pair<int, int> pageOfSaved[]{{0, 0}, {14, 1}, {148, 9}, {149, 0}, {-40, 0}, {2147483647, 0}};
  for (const auto& [saved, page] : pageOfSaved) {
    Restart();
    Prefs::SetInt(LevelSelectionUI::CURRENT_LEVEL_INDEX, saved);
    Launch();
    Press("Play");
    EXPECT_FLOAT_EQ(List().levelButtonsScrollRect->GetNormalizedPosition(), page * 0.1106814f) << saved;
  }
}

TEST_F(LoadingTest, OnlyReachedLevelsCanBeChosenAndTheArrowsTurnWholePages) {
  Launch();
  // Index 29 is the level labelled 30. Unlocking it alone leaves level 2 locked.
  Hub().levelSceneData[29].level->UpdateLevelStatus(Korvel::ItemStatus::UNLOCKED);
  Press("Play");
  EXPECT_TRUE(CanPress("Level 1"));
  EXPECT_FALSE(CanPress("Level 2"));
  Press("Next page");
  Run(0.5f);
  // Level 1 is still unlocked, but once its page has been turned away it cannot be pressed.
  EXPECT_FALSE(CanPress("Level 1"));
  EXPECT_NEAR(Hands::Find("Level 30").value().area.Size().x, 200, 1);
  Press("Level 30");
  const auto& level = *Hub().levelSceneData[29].level;
  EXPECT_EQ(List().timeText->text, UIManager::GetFormatedTime(level.restrictionTime));
  EXPECT_EQ(List().rewardText->text, std::to_string(level.reward));
  // Choosing a level saves its index, which decides the page on which the list opens next time.
  EXPECT_EQ(Prefs::GetInt(LevelSelectionUI::CURRENT_LEVEL_INDEX), 29);
}

TEST_F(LoadingTest, APrecisionLevelTakesOnlyWeaponsTwoAndSix) {
  Launch();
  Prefs::SetInt("CURRENTPLAYABLESCENE", FirstPrecisionLevel());
  for (const int weapon : {0, 5, 2, 6}) {
    Hub().weaponIndex = weapon;
    const int loads = Scenes::LoadsRequested();
    // The notice from a refused weapon stays open, so it is closed by hand; otherwise weapon 2,
    // which comes after the refused 5, would seem to be refused as well.
    Screens().lowWeaponUI->SetActive(false);
    Screens().LoadLastPlayedLevel();
    const bool fit = weapon == 2 || weapon == 6;
    // No frame runs in this loop, so what is counted is the request for a load, not a finished
    // one.
    EXPECT_EQ(Scenes::LoadsRequested(), loads + (fit ? 1 : 0)) << weapon;
    EXPECT_EQ(Screens().lowWeaponUI->IsActive(), !fit) << weapon;
  }
}

TEST_F(LoadingTest, TheLevelCardNamesTheWeaponsThatStartWillTake) {
  Launch();
  const int precise = FirstPrecisionLevel();
  Prefs::SetInt("CURRENTPLAYABLESCENE", precise);
  Hub().levelSceneData[precise].level->UpdateLevelStatus(Korvel::ItemStatus::UNLOCKED);
  const std::string precisionWeapons =
      fmt::format("{} or {}", Hub().weaponsData[2]->weaponName, Hub().weaponsData[6]->weaponName);
  // Level index 0 with weapon 5 is the counterexample: the weapon refused on a precision level is
  // accepted on an ordinary one.
  const std::pair<int, int> cases[]{{precise, 0}, {precise, 5}, {0, 5}, {precise, 2}, {precise, 6}};
  for (const auto& [level, weapon] : cases) {
    SCOPED_TRACE(fmt::format("level {}, weapon {}", level + 1, weapon));
    Press("Play");
    Hub().weaponIndex = weapon;
    // The panel is opened directly, so the level need not be on the page that the list happens to
    // show.
    List().OpenLevelInfoPanel(level);
    Frames();
    const bool takes = level == 0 || weapon == 2 || weapon == 6;
    EXPECT_EQ(Sees(Hub().weaponsData[weapon]->weaponName), takes);
    EXPECT_EQ(Sees(precisionWeapons), !takes);

    const int loads = Scenes::LoadsRequested();
    Press("Start hunt");
    EXPECT_EQ(Scenes::LoadsRequested() > loads, takes);
    EXPECT_EQ(Screens().lowWeaponUI->IsActive(), !takes);
    // An accepted start has left the menu, so the game is launched again. A refused one leaves
    // panels open, and three presses of Escape lead back to where Play can be pressed.
    if (takes) {
      Relaunch();
    } else {
      PressEscape();
      PressEscape();
      PressEscape();
    }
  }
}

TEST_F(LoadingTest, ARefusedLoanLeavesAWayToTheStoreAndOutOfTheList) {
  Launch();
  Prefs::SetInt("CURRENTPLAYABLESCENE", FirstPrecisionLevel());
  // The loan of weapon 4 is refused on a precision level, and the refusal offers the way to the
  // store.
  Hub().UpdateOneTimePlayerPrefab(4);
  Press("Go to store");
  EXPECT_TRUE(Sees(Hub().weaponsData[2]->weaponName));
  Press("Back");
  Press("Play");
  EXPECT_TRUE(CanPress("Back"));
}

TEST_F(LoadingTest, TheZoomHintNamesTheWheelOrTheDialAsTheHandsInUse) {
  Launch();
  // The mouse case must come first, because a single tap switches the hints to touch and nothing
  // in the loop switches them back.
  for (const bool touch : {false, true}) {
    SCOPED_TRACE(touch);
    if (touch) {
      Input::PostFinger(0, Input::FingerPhase::Down, {10, 10});
      Input::PostFinger(0, Input::FingerPhase::Up, {10, 10});
      Frames(2);
    }
    ASSERT_EQ(Input::IsTouchInUse(), touch);
    Hub().LoadLevel(0);
    ASSERT_TRUE(RunUntil([] { return Screens().isLoadingScreenActive; }));
    const auto& tips = Screens().loadingTips;
    // The tip is looked up in the whole list, since the one on screen need not be about zoom.
    const auto zoom =
        std::ranges::find_if(tips, [](const std::string& tip) { return Contains(tip, "zoom"); });
    ASSERT_NE(zoom, tips.end());
    EXPECT_EQ(Contains(*zoom, "dial"), touch) << *zoom;
    EXPECT_EQ(Contains(*zoom, "mouse wheel"), !touch) << *zoom;
    EXPECT_TRUE(Contains(Screens().tipsText->text, "HINT: "));
    // The loading screen must be gone before the next round, whose wait for it would otherwise be
    // met by this one.
    WaitUntil("the level", [] { return !Screens().isLoadingScreenActive; });
  }
}

}  // namespace
