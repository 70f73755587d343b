// The four popups that put a weapon in front of the player.
#include "content/screens/MenuParts.h"
#include "content/screens/MenuScreens.h"
#include "content/ui/Refresher.h"
#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "game/KorvelGameplayKit/Scripts/UI/InAppPopupUI.h"
#include "game/KorvelGameplayKit/Scripts/UI/UIManager.h"
#include "game/KorvelGameplayKit/Scripts/UI/WeaponLalachUI.h"
#include "game/KorvelRemoteAds/Scripts/AdNetworks.h"

namespace content {
namespace {

using Korvel::GameplayManager;
using Korvel::InAppPopupUI;
using Korvel::UIManager;
using Korvel::WeaponLalachUI;

constexpr Place kOnlyButton{kBottom, {0, theme::kMargin}, {320, 76}};
// Two centres 152 either side of the middle and a width of 280 leave a gap of 24 between the
// buttons. Their outer edges lie at 292, within the card's half width of 320.
constexpr Place kLeftButton{kBottom, {-152, theme::kMargin}, {280, 76}};
constexpr Place kRightButton{kBottom, {152, theme::kMargin}, {280, 76}};

// What the builders below need to finish an offer: references into the scene, which owns the
// objects, so an Offer is a short-lived handle for wiring.
struct Offer {
  InAppPopupUI& popup;
  SceneObject& card;
  /// The line under the picture.
  Text& line;
};

// Builds what the four offers share, and leaves the buttons and the wording of the line to the
// caller. `onClose` goes to the popup frame, so a caller passes the same way out to its own
// dismissing button.
Offer AddOffer(SceneObject& screen, const GameplayManager& hub, std::string title, Action onClose) {
  auto& popup = screen.Add<InAppPopupUI>();
  // The sprites go in by the order of `weaponsData`, because `currentPopupWeaponIndex` has to pick
  // the name from that list as well as the picture from this one. They are gathered once, at build
  // time.
  for (const auto& weapon : hub.weaponsData) popup.weaponSprites.push_back(weapon->weaponSpriteForDisplay);

  SceneObject& card = Pops(AddPopup(screen, std::move(title), {640, 540}, std::move(onClose)));
  const WeaponStage stage = AddWeaponStage(card);
  popup.weaponImg = stage.picture;
  // The weapon is not chosen yet when the screen is built, so the name is looked up by index at
  // each refresh. The hub is held by reference and has to outlive the screen.
  screen.Add<Refresher>([&popup, &name = stage.name, &hub] {
    name.text = hub.weaponsData.at(popup.currentPopupWeaponIndex)->weaponName;
  });
  return {popup, card, AddLabel(card, "", {kBottom, {0, 118}, {584, 36}}, theme::kStrong)};
}

// Puts two offers under one root, with a shared way out that hides both and then moves the UI on
// to the completed level. Every dismissal has to go through `moveOn`; hiding a popup alone would
// leave the UI state where it was.
WeaponLalachUI& AddPostLevelOffers(SceneObject& canvas, UIManager& ui, const GameplayManager& hub) {
  SceneObject& root = AddScreen(canvas, "PostLevelOffers", Backdrop::None);
  auto& offers = root.Add<WeaponLalachUI>();
  const Action moveOn = [&offers, &ui] {
    offers.HideAllPopups();
    ui.UpdateUI(Korvel::UIState::LEVEL_COMPLETED);
  };

  const Offer loan = AddOffer(AddScreen(root, "TryWeaponOffer"), hub, "Try it for free", moveOn);
  loan.line.text = "Watch a video and take it on your next hunt";
  AddButton(loan.card, "No thanks", kLeftButton, ButtonStyle::Secondary, moveOn);
  AddButton(loan.card, "Try it", kRightButton, ButtonStyle::Video,
            Calls(loan.popup, &InAppPopupUI::GetOneTimeWeapon));
  // The offer stays up until its video has paid, so that it can be tried again if the video fails.
  KorvelRemoteAds::AdNetworks::OnRewardGiven->Add(&offers, [moveOn, &popup = loan.popup] {
    if (popup.IsLive()) moveOn();
  });
  // The group needs its references to both popups, here and for the second offer below, since
  // `HideAllPopups` is called on it and not on the screens.
  offers.tryForOneLevelUI = loan.popup;

  const Offer keep = AddOffer(AddScreen(root, "KeepWeaponOffer"), hub, "Keep it for good", moveOn);
  AddButton(keep.card, "Continue", kLeftButton, ButtonStyle::Secondary, moveOn);
  keep.popup.remainingAdsText = keep.line;
  // The popup gets the scene object of the button rather than the Button component, hence the call
  // to `Object()` at the end.
  keep.popup.watchAdButton = AddButton(keep.card, "Watch ad", kRightButton, ButtonStyle::Video,
                                       Calls(keep.popup, &InAppPopupUI::WatchXAdsForWeaponUnlock))
                                 .Object();
  offers.xAdsForPermanentUI = keep.popup;
  return offers;
}

InAppPopupUI& AddFailureOffer(SceneObject& canvas, UIManager& ui, const GameplayManager& hub) {
  SceneObject& screen = AddScreen(canvas, "FailureOffer");
  // The medium rectangle came up with this popup, and would lie over the store's controls if it stayed.
  const Action close = [&screen, &ui] {
    screen.SetActive(false);
    ui.ShowBannarRect(false);
  };
  const Offer offer = AddOffer(screen, hub, "Need more firepower?", close);
  offer.popup.remainingAdsText = offer.line;
  AddButton(offer.card, "No thanks", kLeftButton, ButtonStyle::Secondary, close);
  AddButton(
      offer.card, "Get it", kRightButton, ButtonStyle::Primary,
      [close, &popup = offer.popup] {
        // The popup acts first, while its screen is still active. `close` then hides the screen
        // and the rectangle, as it does for "No thanks".
        popup.OnClick();
        close();
      },
      Icon::Store);
  return offer.popup;
}

// Nothing is left to decide here, so the frame's close and the "Collect" button do the same: they
// hide the screen, without touching the UI state.
InAppPopupUI& AddAchievementPrize(SceneObject& canvas, const GameplayManager& hub) {
  SceneObject& screen = AddScreen(canvas, "AchievementWeapon");
  const Offer prize = AddOffer(screen, hub, "Achievement reward", Hides(screen));
  prize.line.text = "It is yours, and waits for you in the store";
  AddButton(prize.card, "Collect", kOnlyButton, ButtonStyle::Primary, Hides(screen));
  return prize.popup;
}

}  // namespace

void BuildWeaponOffers(SceneObject& canvas, UIManager& ui, const GameplayManager& hub) {
  ui.weaponLaalchUI = AddPostLevelOffers(canvas, ui, hub);
  // This reads through `weaponLaalchUI`, so it has to follow the line that sets it. Both names
  // then lead to the same "Keep it for good" popup.
  ui.XAdsForPermanentGunPopup = ui.weaponLaalchUI->xAdsForPermanentUI;
  ui.inAppPopupUI = AddFailureOffer(canvas, ui, hub);
  ui.achievementWeaponPopup = AddAchievementPrize(canvas, hub);
}

}  // namespace content
