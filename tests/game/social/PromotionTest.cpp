// The promotion screen and the list of more games.
#include <gmock/gmock.h>

#include <set>

#include "backends/headless/HeadlessHost.h"
#include "content/services/Promotion.h"
#include "content/services/SampleApps.h"
#include "game/InGamePromo/InGamePromoManager.h"
#include "game/InGamePromo/MoreGamesManager.h"
#include "platform/rendering/VideoPlayer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/EngineTest.h"
#include "tools/common/Hands.h"

namespace {

using namespace Korvel;
using testing::ElementsAre;

class PromotionTest : public EngineTest {
 protected:
  // Starts afresh with the current settings and catalogue. The asset gets a copy of the catalogue,
  // and both managers share it, so changes to either have to be made before this call.
  void Create() {
    Restart();
    Build("Root", [this](SceneObject& root) {
      content::AddPromotion(root);
      const auto asset = std::make_shared<PromoAppsAsset>(catalogue);
      root.GetInChildren<InGamePromoManager>()->promoAppsAsset = asset;
      root.GetInChildren<MoreGamesManager>()->promoAppsAsset = asset;
    });
    Frames();
  }

  static InGamePromoManager& Promo() { return *InGamePromoManager::Instance(); }

  /// The first is fixed and has a video.
  PromoAppsAsset catalogue = *content::MakeSampleApps();
};

TEST_F(PromotionTest, TheLastFixedAppIsPermanentAndTheRandomOneIsNeverFixed) {
  std::set<std::string> drawn;
  // The seed decides the draw, and twelve seeds are enough for both free apps to turn up. The set
  // sorts the names, hence the alphabetical order expected below.
  for (settings.seed = 1; settings.seed <= 12; ++settings.seed) {
    Create();
    drawn.insert(Promo().appNameTextRandom->text);
  }
  EXPECT_THAT(drawn, ElementsAre("Sample Rally", "Sample Skies"));

  // Now two apps are fixed. The later one takes the permanent slot, which leaves Sample Rally as
  // the only one to draw.
  catalogue.promoApps[2].isFixed = true;
  Create();
  EXPECT_EQ(Promo().appNameTextPermanent->text, "Sample Skies");
  EXPECT_EQ(Promo().appNameTextRandom->text, "Sample Rally");
}

TEST_F(PromotionTest, ACatalogueWithoutPicturesOrFreeAppsLeavesItsSlotsAlone) {
  // A single fixed app with no pictures and nothing to draw from. The way on must still appear.
  catalogue.promoApps = {{.appName = "Bare", .isFixed = true}};
  Create();
  Promo().TogglePromoContent(true);
  Run(5);
  EXPECT_EQ(Promo().appNameTextPermanent->text, "Bare");
  EXPECT_TRUE(Hands::Find("Ready"));
}

TEST_F(PromotionTest, ShowingPlaysTheVideoTurnsTheSlidesAndOffersTheWayOnAfterAWhile) {
  // Leaves one free app, so the random slot is certain to show the app whose pictures are
  // compared.
  catalogue.promoApps.pop_back();
  const auto& slides = catalogue.promoApps[1].appScreenshots;
  Create();
  EXPECT_THAT(Ui::PressableControls(), testing::IsEmpty());
  Promo().TogglePromoContent(true);
  // Stops just short of two seconds, so the checks that follow fall shortly before each change of
  // slide: at 1.9, 3.9, 5.9 and 7.9 seconds. The fourth is back at the first picture.
  Run(1.9f);
  EXPECT_FALSE(Hands::Find("Ready"));
  EXPECT_TRUE(Promo().appVideoPlayerPermanent->IsPlaying() && Promo().appVideoPlayerPermanent->targetTexture);
  for (const int slide : {0, 1, 2, 0}) {
    EXPECT_EQ(Promo().appSSRandom->sprite, slides.at(slide));
    Run(2);
  }
  EXPECT_TRUE(Hands::Find("Ready"));

  // Hiding must also stop the video, not just take the texts away.
  Promo().TogglePromoContent(false);
  EXPECT_FALSE(Promo().appVideoPlayerPermanent->IsPlaying());
  EXPECT_THAT(Ui::ShownTexts(), testing::IsEmpty());
}

TEST_F(PromotionTest, LinksFollowTheDeviceAndTheTarget) {
  // What the promotion slot and the row in the list should open; an empty store means no link. The
  // two differ: on an iPhone with a Google Play target the row still opens the iOS page while the
  // slot opens nothing.
  struct Case {
    RuntimePlatform platform;
    TargetPlatform target;
    std::string slotStore;
    std::string rowStore;
  };
  const Case cases[] = {
      {RuntimePlatform::Android, TargetPlatform::GooglePlay, "android", "android"},
      {RuntimePlatform::Android, TargetPlatform::AMAZON, "amazon", "amazon"},
      {RuntimePlatform::Android, TargetPlatform::IOS, "", ""},
      {RuntimePlatform::IPhone, TargetPlatform::GooglePlay, "", "ios"},
      {RuntimePlatform::Other, TargetPlatform::IOS, "ios", ""},
  };
  for (const Case& c : cases) {
    settings.platform = c.platform;
    catalogue.targetPlatform = c.target;
    Create();
    Promo().OpenPermanentAppLink();
    MoreGamesManager::Instance()->ToggleMoreGamesView(true);
    // This finds the last row.
    EXPECT_TRUE(Hands::Press("Other app"));
    Frames(Hands::kGestureFrames);

    std::vector<std::string> expected;
    if (!c.slotStore.empty()) expected.push_back("https://example.com/" + c.slotStore + "/sample-sails");
    if (!c.rowStore.empty()) expected.push_back("https://example.com/" + c.rowStore + "/sample-skies");
    // The whole list is compared, in the order of the presses, so a link opened where none is
    // expected fails the case too.
    EXPECT_EQ(HeadlessHost::Current().openedLinks, expected);
  }
}

}  // namespace
