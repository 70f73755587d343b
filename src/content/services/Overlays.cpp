/*
 * Builds the screens that the ad framework lays over the game, and stores their parts in the
 * fields of the manager that runs them. The overload is picked by the manager's type, and each one
 * makes a canvas under that manager's object with a sorting order from the header. The waits and
 * warnings that block the game share one popup layout, `AddNotice`, while the fetch animation and
 * the ad countdown are plain panels. What is shown, and when, is left to the managers, which hold
 * the references set here.
 */
#include "content/services/Overlays.h"

#include "content/kit/Painter.h"
#include "content/ui/Widgets.h"
#include "game/KorvelRemoteAds/RemoteConfig/Scripts/FirebaseRemoteConfigManager.h"
#include "game/KorvelRemoteAds/Scripts/AdNetworks.h"
#include "game/KorvelRemoteAds/Scripts/CustomPopups/AppUpdatePopup.h"
#include "game/KorvelRemoteAds/Scripts/CustomPopups/InternetHandler.h"
#include "platform/input/FreesMouse.h"
#include "platform/rendering/Texture.h"

namespace content {

using namespace KorvelRemoteAds;
using namespace theme;

namespace {

/// A ring of dots, with the brightest one a step further round in each picture.
std::vector<Sprite> SpinnerSprites() {
  static constexpr int kDots = 12;
  std::vector<Sprite> sprites;
  // One picture for each position of the brightest dot. With 12 dots, a step is 30 degrees, and
  // after the last picture the first one continues the turn.
  for (int lead = 0; lead < kDots; ++lead) {
    sprites.push_back({Paint({80, 80}, 1.5f, [lead](Painter& painter) {
      for (int behind = 0; behind < kDots; ++behind) {
        // The cast keeps this from being an integer division, which would give 0 for every dot.
        // The leading dot has strength 1 and a radius of 6.5; the last has 1/12 and about 3.3.
        const float strength = 1 - static_cast<float>(behind) / kDots;
        // A higher `lead` lowers the angle while the tail runs toward higher ones, so the faint
        // dots trail behind the bright one. The ring reaches 31 + 6.5 = 37.5 from the centre and
        // fits the picture's 40.
        const Vec2 centre = Vec2(40) + 31.0f * UnitAt(360.0f * (behind - lead) / kDots);
        painter.Fill(Shape::Circle(centre, 3 + 3.5f * strength), WithAlpha(kAmber, strength));
      }
    })});
  }
  return sprites;
}

/// A popup that stops everything under it: an emblem, a paragraph, and room for buttons at the bottom.
struct Notice {
  SceneObject& screen;
  SceneObject& card;
  Text& title;
  Text& text;
};

// Builds the frame and hands back the parts that callers still fill in or give to a manager. The
// paragraph starts empty, and its offset of 112 leaves the space below it for the buttons.
Notice AddNotice(SceneObject& canvas, std::string name, std::string title, Icon icon, Color color,
                 Backdrop backdrop = Backdrop::Dim) {
  SceneObject& screen = AddScreen(canvas, std::move(name), backdrop);
  screen.Add<FreesMouse>();
  SceneObject& card = AddPopup(screen, std::move(title), {600, 440});
  // Taken straight after the popup is made, before the paragraph adds another Text that the search
  // could meet. The popup must create its heading even for an empty title, as the update overlay
  // passes one and fills it later.
  Text& heading = *card.GetInChildren<Text>();
  AddEmblem(card, icon, {kTop, {0, -kPopupHeader - 26}, {108, 108}}, color);
  return {screen, card, heading, AddParagraph(card, "", {kBottom, {0, 112}, {520, 100}})};
}

// The place of a button in the bottom row, by its distance from the middle. At -140 and 140, two
// buttons of width 264 stand 16 apart and end at 272, inside the card's half width of 300.
Place AnswerAt(float x) { return {kBottom, {x, kMargin}, {264, kButtonSize.y}}; }

}  // namespace

void AddOverlay(FirebaseRemoteConfigManager& remote) {
  remote.loadingCanvas = AddCanvas(remote.Object(), "Fetching", kFetchOrder).Object();
  // The sprites must be in place before the image is made, since it starts with the first of them.
  remote.loadingImgSprites = SpinnerSprites();
  SceneObject& screen = AddScreen(*remote.loadingCanvas, "Screen", Backdrop::Forest);
  SceneObject& panel = AddPanel(screen, "Panel", {kCentre, {0, 0}, {300, 200}}, PanelStyle::Glass);
  remote.loadingImg =
      AddImage(panel, "Spinner", {kTop, {0, -kMargin}, {80, 80}}, remote.loadingImgSprites[0]);
  AddLabel(panel, "Getting ready...", {kBottom, {0, kMargin}, {260, 40}}, kHeading);
}

void AddOverlay(AdNetworks& ads) {
  ads.adLoadingCanvas = AddCanvas(ads.Object(), "Ad wait", kAdWaitOrder);
  SceneObject& canvas = ads.adLoadingCanvas->Object();

  const Notice wait = AddNotice(canvas, "Rewarded wait", "One moment", Icon::Video, kSky);
  Button& cancel = AddButton(wait.card, "Cancel", AnswerAt(0), ButtonStyle::Secondary,
                             Calls(ads, &AdNetworks::CancelRewardedWait));
  ads.rewardedLoadingUI = wait.screen;
  ads.adInfoText = wait.text;
  // `PressedByEscape` hands the button back, so the Escape key and the manager's field are both
  // tied to the same "Cancel".
  ads.closeButton = PressedByEscape(cancel).Object();

  // The game goes on under the countdown, so it takes no press and keeps clear of the crosshair.
  SceneObject& countdown = AddPanel(canvas, "Countdown", {kTop, {0, -176}, {320, 76}}, PanelStyle::Tile);
  AddIcon(countdown, Icon::Video, {kMidLeft, {22, 0}, {40, 40}}, kSky);
  AddLabel(countdown, "Ad break in", {kMidLeft, {78, 0}, {160, 40}}, kHeading, TextAlign::Left);
  // The number has a box of its own: the caption ends at 238, and this starts at 320 - 16 - 56 =
  // 248, so a changing number does not move the words.
  ads.adLoadingTimeText = AddLabel(countdown, "", {kMidRight, {-16, 0}, {56, 60}}, {Font::Bold, 44, kAmber});
  // The countdown shares a canvas with the rewarded wait but is a separate object, so either can
  // be shown without the other.
  ads.interstitialLoadingUI = countdown;
}

void AddOverlay(InternetHandler& internet) {
  internet.internetNACanvas = AddCanvas(internet.Object(), "No connection", kNoConnectionOrder).Object();
  const Notice notice = AddNotice(*internet.internetNACanvas, "Screen", "No connection", Icon::Offline,
                                  kBlood, Backdrop::Forest);
  notice.text.text = "The game needs the internet. Connect to a network, and the hunt goes on by itself.";
  // Made without an action of its own. The handler gets the button through this field, and the
  // press is its business.
  internet.checkAgainBtn =
      AddButton(notice.card, "Check again", AnswerAt(0), ButtonStyle::Primary, nullptr, Icon::Retry);
}

void AddOverlay(AppUpdatePopup& update) {
  update.appUpdateCanvas = AddCanvas(update.Object(), "Update", kUpdateOrder).Object();
  // The title is left empty because the popup owns both texts, through `titleText` and `infoText`.
  const Notice notice =
      AddNotice(*update.appUpdateCanvas, "Screen", "", Icon::Download, kLeaf, Backdrop::Forest);
  update.titleText = notice.title;
  update.infoText = notice.text;
  update.closeBtn = AddButton(notice.card, "Quit", AnswerAt(-140), ButtonStyle::Secondary);
  update.updateBtn = AddButton(notice.card, "Update", AnswerAt(140), ButtonStyle::Primary);
}

}  // namespace content
