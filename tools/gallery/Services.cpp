// Every ad format, overlay and service screen, at three shapes of screen.
#include <fmt/core.h>

#include "backends/local/Conditions.h"
#include "content/services/Promotion.h"
#include "content/services/Social.h"
#include "game/InGamePromo/InGamePromoManager.h"
#include "game/InGamePromo/MoreGamesManager.h"
#include "game/KorvelGameplayKit/Scripts/Social/ShareManager.h"
#include "game/KorvelGameplayKit/Scripts/Social/SocialManager.h"
#include "game/KorvelRemoteAds/RemoteConfig/Scripts/FirebaseRemoteConfigManager.h"
#include "game/KorvelRemoteAds/Scripts/AdNetworks.h"
#include "game/KorvelRemoteAds/Scripts/CustomPopups/AppUpdatePopup.h"
#include "game/KorvelRemoteAds/Scripts/CustomPopups/InternetHandler.h"
#include "platform/core/Backend.h"
#include "platform/scene/Template.h"
#include "platform/services/GamesService.h"
#include "platform/services/InAppReview.h"
#include "tools/common/Hands.h"
#include "tools/common/ScreenTour.h"
#include "tools/gallery/Gallery.h"

namespace {

using namespace KorvelRemoteAds;

// Keeps one game running on the ads example scene for all the pictures of one screen size. The
// order matters: ShootSocial hides the rectangle that ShootAds put up, and ShootOverlays makes ads
// fail to load, which ShootAds could not work with.
class Sitting {
 public:
  Sitting(Gallery& gallery, Vec2 size)
      : gallery_(gallery),
        prefix_(fmt::format("services-{}x{}-", size.x, size.y)),
        studio_(size, "AdsExample") {
    studio_.Run(2);
    // The example scene is given the social and promotion objects here, because ShootSocial
    // reaches their managers through Instance(). The second that follows lets them start.
    Instantiate({"Menu services", [](SceneObject& root) {
                   content::AddSocial(root);
                   content::AddPromotion(root);
                 }});
    studio_.Run(1);
  }

  void ShootAds() {
    // The banner and the rectangle stay up behind the pictures that follow. The rectangle goes
    // only in ShootSocial.
    Press("Show banner");
    Press("Show rectangle");
    Shoot("example");
    // Requested first and shown a second later, which gives it time to load.
    AdNetworks::Instance()->admobHandler->RequestNewNative();
    studio_.Run(1);
    AdNetworks::Instance()->admobHandler->ShowNative();
    Shoot("native");
    AdNetworks::Instance()->admobHandler->HideNative();

    ShootBehind("App open", "app-open");
    ShootBehind("Level end", "interstitial");
    // The same ad is opened twice, and pictured at 1.5 and at 3.5 seconds to catch both of its
    // states.
    ShootBehind("Rewarded", "rewarded", 1.5f);
    ShootBehind("Rewarded", "rewarded-earned", 3.5f);
    ShootBehind("Consent", "consent");
    ShootBehind("Debugger", "debugger");
    ShootBehind("Inspector", "inspector");
  }

  void ShootOverlays() {
    // Throws out the ads already loaded and then makes both networks fail to load more, so that
    // pressing Rewarded finds nothing to show and the waiting card stays up.
    local::Conditions::ExpireAds();
    local::Conditions::Set(local::Step::MaxLoad, local::Outcome::Fail);
    local::Conditions::Set(local::Step::AdmobLoad, local::Outcome::Fail);
    Press("Rewarded", 2.3f);
    Shoot("rewarded-wait");
    Press("Cancel");
    // The countdown comes up only after a long idle spell, hence the 20.5 seconds.
    Press("Start idle", 20.5f);
    Shoot("countdown");
    studio_.Run(4);

    // These canvases are switched on by hand, without bringing about the state that would normally
    // show them.
    ShootWith(*FirebaseRemoteConfigManager::Instance()->loadingCanvas, "fetch");
    ShootWith(*InternetHandler::Instance()->internetNACanvas, "no-connection");
    const auto update = Scenes::FindFirst<AppUpdatePopup>();
    // The fields are separated by bars: a flag, the title, the text and an empty last one.
    update->appupdateRC->SetValue(
        "true|A new version is out|It has new lands and animals. Please update to keep playing.|");
    update->OnRemoteConfigFetchCompleted();
    ShootWith(*update->appUpdateCanvas, "update");
    // A remote value may hold anything, and the card must still read as one.
    std::string title, info;
    while (title.size() < 1 << 20) title += "A new version is out ";
    while (info.size() < 1 << 16) info += "It has new lands and animals. ";
    // The loops stop at the first whole phrase past the limit: 49,933 phrases of 21 characters
    // make a title of 1,048,593, and 2,185 phrases of 30 make a text of 65,550.
    update->appupdateRC->SetValue("true|" + title + "|" + info + "|");
    update->OnRemoteConfigFetchCompleted();
    ShootWith(*update->appUpdateCanvas, "update-overlong");
  }

  void ShootSocial() {
    const auto social = Korvel::SocialManager::Instance();
    // Reported in rising order, so the last score is also the best.
    for (const int kills : {9, 14, 22, 31}) social->ReportScore(kills);
    for (const int earned : {0, 5}) {
      // at() throws if there are fewer than six achievements. Progress goes straight to the
      // service, so nothing has to be earned in play.
      const std::string& id = social->achievements.at(earned)->achievementID;
      Backend<GamesService>::Get().ReportProgress(id, GamesService::kComplete, [](bool) {});
    }
    studio_.Run(1);
    social->ShowLeaderboardUI();
    ShootAndClose("leaderboard");
    social->ShowAchievementsUI();
    ShootAndClose("achievements");
    ShareManager::Instance()->ShareApp();
    ShootAndClose("share");
    Backend<InAppReview>::Get().LaunchReviewFlow({.done = true});
    ShootAndClose("review");

    Korvel::MoreGamesManager::Instance()->ToggleMoreGamesView(true);
    ShootAndClose("more-games");
    // The rectangle from ShootAds is taken down before the promotion is pictured.
    Press("Hide rectangle");
    Korvel::InGamePromoManager::Instance()->TogglePromoContent(true);
    studio_.Run(1);
    Shoot("promotion");
    // Together with the second above, this is 4.5 seconds after the promotion opened.
    studio_.Run(3.5f);
    Shoot("promotion-ready");
    Korvel::InGamePromoManager::Instance()->TogglePromoContent(false);
  }

 private:
  void Shoot(const std::string& name) { gallery_.Shoot(prefix_ + name); }

  void Press(const std::string& control, float thenWait = 0.5f) {
    // A missing control stops the run, since going on would save a picture of the wrong screen
    // under this name.
    if (!Hands::Press(control)) throw std::runtime_error("there is no control \"" + control + "\"");
    studio_.Run(thenWait);
  }

  // The screen shown must have a control named Close; without one, Press throws.
  void ShootAndClose(const std::string& name, float after = 0.5f) {
    studio_.Run(after);
    Shoot(name);
    Press("Close");
  }

  void ShootBehind(const std::string& control, const std::string& name, float after = 0.5f) {
    // Pressed without a wait of its own, so `after` counts from the press itself.
    Press(control, 0);
    ShootAndClose(name, after);
  }

  // Switched off again afterwards, so that overlays do not pile up in later pictures.
  void ShootWith(SceneObject& overlay, const std::string& name) {
    overlay.SetActive(true);
    studio_.Run(0.5f);
    Shoot(name);
    overlay.SetActive(false);
  }

  Gallery& gallery_;
  std::string prefix_;
  Studio studio_;
};

const Album album("services", [](Gallery& gallery) {
  for (const Vec2 size : ScreenTour::kScreenSizes) {
    if (!gallery.Wants(fmt::format("services-{}x{}", size.x, size.y))) continue;
    Sitting sitting(gallery, size);
    sitting.ShootAds();
    sitting.ShootSocial();
    sitting.ShootOverlays();
  }
});

}  // namespace
