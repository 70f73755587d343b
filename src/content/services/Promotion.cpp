/*
 * Builds two views of one catalogue of apps: a full screen with two large cards, and a popup with
 * a scrolling list. The catalogue is made once and shared by both managers, which hold it as
 * const. On the full screen the cards are built here and their empty pictures and names are wired
 * to the manager's slots. For the list, just the frame is built, and the manager gets a recipe for
 * furnishing a row. The canvases share a sorting order.
 */
#include "content/services/Promotion.h"

#include "content/services/Overlays.h"
#include "content/services/SampleApps.h"
#include "content/ui/Surfaces.h"
#include "content/ui/Widgets.h"
#include "game/InGamePromo/InGamePromoManager.h"
#include "game/InGamePromo/MoreGamesManager.h"
#include "game/KorvelGameplayKit/Scripts/UI/UIManager.h"
#include "platform/input/FreesMouse.h"
#include "platform/rendering/VideoPlayer.h"
#include "platform/ui/RawImage.h"

namespace content {
namespace {

using namespace Korvel;
using namespace theme;

using Catalogue = std::shared_ptr<const PromoAppsAsset>;

void AddSlot(SceneObject& screen, const InGamePromoManager::Slot& slot, float x, Action openLink) {
  constexpr float kRim = 20;
  constexpr float kIconSize = 72;
  // The picture and the icon row stand one above the other with a rim above, between and below,
  // which makes three rims in height and two in width.
  const Vec2 size = kPromoPictureSize + Vec2(2 * kRim, 3 * kRim + kIconSize);
  SceneObject& card = AddPanel(screen, "App", {kCentre, {x, 46}, size});
  card.Add<FreesMouse>();

  const Place picture{kTop, {0, -kRim}, kPromoPictureSize};
  slot.appSS = AddImage(card, "Screenshot", picture, {});
  // The video takes exactly the screenshot's place and is added after it, so the two are
  // alternatives in the same frame.
  SceneObject& video = AddGroup(card, "Video", picture);
  // The texture has the size of the picture, so a frame is drawn without scaling. It sits on the
  // same object as the player added next.
  video.Add<RawImage>().texture = std::make_shared<RenderTexture>(kPromoPictureSize.x, kPromoPictureSize.y);
  slot.appVideoPlayer = video.Add<VideoPlayer>();
  slot.appVideoPlayer->looping = true;

  slot.appIcon = AddImage(card, "Icon", {kBottomLeft, {kRim, kRim}, Vec2(kIconSize)}, {});
  slot.appNameText = AddLabel(card, "", {kBottomLeft, {kRim + kIconSize + kGap, kRim}, {220, kIconSize}},
                              kHeading, TextAlign::Left);
  // The extra 4 centres the button on the icon: 64 high from 24, against 72 high from 20, puts
  // both middles at 56.
  AddButton(card, "Get", {kBottomRight, {-kRim, kRim + 4}, {156, 64}}, ButtonStyle::Secondary,
            std::move(openLink), Icon::Download);
}

void AddPromotionScreen(SceneObject& root, const Catalogue& catalogue) {
  Canvas& canvas = AddCanvas(root, "InGamePromoManager", kPromotionOrder);
  // The canvas component alone is switched off. Its object stays active, and the manager added to
  // it next does too.
  canvas.SetEnabled(false);
  auto& promo = canvas.Object().Add<InGamePromoManager>();
  promo.promoAppsAsset = catalogue;

  SceneObject& screen = AddScreen(canvas.Object(), "Screen", Backdrop::Forest);
  Outlined(AddLabel(screen, "More games from us", {kCentre, {0, 296}, {800, 60}}, kTitle));
  AddSlot(screen, promo.PermanentSlot(), -276, Calls(promo, &InGamePromoManager::OpenPermanentAppLink));
  AddSlot(screen, promo.RandomSlot(), 276, Calls(promo, &InGamePromoManager::OpenRandomAppLink));

  // The button covers the label when it comes. The manager shows and hides it by a text on its own object.
  const Place wayOn{kCentre, {0, -222}, {300, 76}};
  Outlined(AddLabel(screen, "Preparing the hunt...", {kCentre, wayOn.offset, {260, 40}}, kStrong));
  // It shares its centre with the label above, and its 300 by 76 cover the label's 260 by 40. The
  // UI manager is looked up at the press, so it need not exist when this is built.
  Button& ready = AddButton(
      screen, "Ready", wayOn, ButtonStyle::Primary, [] { UIManager::Instance()->ShowIntroCutscene(); },
      Icon::Play);
  // The Text stays empty, as the caption is the button's own. It is there to give the manager
  // something on this object to hold.
  promo.readyText = ready.Object().Add<Text>();
}

constexpr Vec2 kRowSize{544, 104};

// Turns a bare object into a row of the list. The object must already be a child of `list`,
// because its place comes from the child count: the first row is centred half a pitch below the
// top, the second one and a half.
void FurnishRow(SceneObject& list, SceneObject& row) {
  // The list grows downward, and this row is its last.
  row.SetLocalPosition({0, -(list.ChildCount() - 0.5f) * (kRowSize.y + kGap), 0});
  auto& rect = row.Add<UiRect>();
  rect.anchorMin = rect.anchorMax = kTop;
  rect.size = kRowSize;
  row.Add<Image>().sprite = surfaces::Panel(PanelStyle::Tile);
  MakeButton(row);

  AddImage(row, "Icon", {kMidLeft, {kGap, 0}, {76, 76}}, {});
  AddLabel(row, "", {kMidLeft, {112, 0}, {340, 48}}, kHeading, TextAlign::Left);
  AddIcon(row, Icon::Download, {kMidRight, {-kMargin, 0}, {40, 40}}, kAmber);
}

void AddMoreGames(SceneObject& root, const Catalogue& catalogue) {
  SceneObject& canvas = AddCanvas(root, "MoreGamesManager", kPromotionOrder).Object();
  auto& more = canvas.Add<MoreGamesManager>();
  more.promoAppsAsset = catalogue;

  // One pitch for each app. Since the rows are centred in their pitches, half a gap remains above
  // the first and below the last.
  const float listLength = catalogue->promoApps.size() * (kRowSize.y + kGap);
  // A short list shrinks the popup to fit. A long one is cut off where header, view and two gaps
  // add up to `kTallestPopup`, and the rest is reached by scrolling.
  const float viewLength = std::min(listLength, kTallestPopup - kPopupHeader - 2 * kGap);
  SceneObject& card =
      AddPopup(AddScreen(canvas, "Screen"), "More games", {600, kPopupHeader + viewLength + 2 * kGap},
               [more = Ref(more)] { more->ToggleMoreGamesView(false); });
  const Place view{kBottom, {0, kGap}, {0, viewLength}};
  more.list = AddScrollView(card, view, ScrollView::Axis::Vertical, listLength).content->Object();
  // The recipe outlives this function, so it keeps its own copy of the list reference. That
  // reference has to be set first, on the line above. No row is made here.
  more.moreAppPrefab = {"Other app", [list = more.list](SceneObject& row) { FurnishRow(*list, row); }};
}

}  // namespace

void AddPromotion(SceneObject& root) {
  const Catalogue catalogue = MakeSampleApps();
  AddPromotionScreen(root, catalogue);
  AddMoreGames(root, catalogue);
}

}  // namespace content
