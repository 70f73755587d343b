// Which banner each screen of the shipped game puts up: the medium rectangle where play has stopped and
// the player has time to look, the standard strip everywhere else.
#include <gmock/gmock.h>

#include "backends/local/Cards.h"
#include "game/KorvelGameplayKit/Scripts/UI/InAppPopupUI.h"
#include "platform/ui/Canvas.h"
#include "tests/support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;

class ScreenBannersTest : public GameTest {
 protected:
  /// The banners on show, such as "AppLovin MAX Medium rectangle".
  static std::vector<std::string> Banners() {
    // Collects each canvas on the banner level, so a banner left behind by a swap makes the list
    // longer instead of going unnoticed.
    std::vector<std::string> names;
    for (const Canvas* canvas : Canvas::InDrawingOrder()) {
      if (canvas->sortingOrder == static_cast<int>(local::Level::Banner))
        names.push_back(canvas->Object().Name());
    }
    return names;
  }
};

// The matchers check the end of the name, so either network may fill the slot. ElementsAre with
// one entry also demands exactly one banner: none at all fails, and so do two.
const auto kStandard = ElementsAre(EndsWith(" Banner"));
const auto kRectangle = ElementsAre(EndsWith(" Medium rectangle"));

TEST_F(ScreenBannersTest, ScreensWherePlayHasStoppedShowTheRectangle) {
  Launch();
  EXPECT_THAT(Banners(), kStandard) << "main menu";
  // True stands for the rectangle. The states alternate between the two kinds up to the last pair,
  // so nearly every step must swap the banner, and one left over from the state before would fail.
  const std::pair<UIState, bool> cases[] = {
      {UIState::PAUSED, true},          {UIState::IN_GAME, false},
      {UIState::SETTINGS, true},        {UIState::LEVEL_SELECTION, false},
      {UIState::TIMEUP_FAILED, true},   {UIState::STORE, false},
      {UIState::HEALTH_FAILED, true},   {UIState::LEVEL_COMPLETED, false},
      {UIState::HEADSHOT_FAILED, true}, {UIState::LOADING, false},
      {UIState::LUNGSHOT_FAILED, true}, {UIState::NONE, false},
      {UIState::ENEMY_FARAR, true},     {UIState::BEFORE_LEVELCOMPLETED, false},
      {UIState::MAIN_MENU, false},
  };
  for (const auto& [state, rectangle] : cases) {
    Screens().UpdateUI(state);
    Frames(2);
    EXPECT_THAT(Banners(), rectangle ? kRectangle : kStandard) << NameOf(state);
  }
}

TEST_F(ScreenBannersTest, TheFailedScreenShowsTheRectangleOnlyBesideAWeaponOffer) {
  Launch();
  Screens().UpdateUI(UIState::LEVEL_FAILED);
  Frames(2);
  // The popup offers a weapon, so this guards the premise of the first half: without a locked
  // weapon there would be no offer and no rectangle.
  ASSERT_TRUE(Screens().inAppPopupUI->Object().IsActive()) << "a weapon is still locked";
  EXPECT_THAT(Banners(), kRectangle);

  for (int weapon = 0; weapon < static_cast<int>(Hub().weaponsData.size()); ++weapon)
    Hub().UnlockWeapon(weapon);
  // Hidden by hand, so that the check below tells whether the second UpdateUI() opens the popup
  // again and not whether it was left open from the first.
  Screens().inAppPopupUI->Object().SetActive(false);
  Screens().UpdateUI(UIState::LEVEL_FAILED);
  Frames(2);
  EXPECT_FALSE(Screens().inAppPopupUI->Object().IsActive());
  EXPECT_THAT(Banners(), kStandard);
}

TEST_F(ScreenBannersTest, LoadingScreensAfterTheFirstShowTheRectangleWhileTheyRun) {
  Launch();
  Press("Play");
  Press("Level 1");
  Press("Start hunt");
  // The flag is awaited in both directions, because the rectangle must be there only while the
  // loading screen runs.
  ASSERT_TRUE(RunUntil([] { return Screens().isLoadingScreenActive; }));
  Frames(2);
  EXPECT_THAT(Banners(), kRectangle);
  ASSERT_TRUE(RunUntil([] { return !Screens().isLoadingScreenActive; }));
  Frames(2);
  EXPECT_THAT(Banners(), kStandard);
}

}  // namespace
