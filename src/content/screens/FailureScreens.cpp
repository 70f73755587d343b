/*
 * Builds the cards and overlays for a lost hunt and hands them to UIManager through its fields.
 * The time-up and killed cards share a footer: giving up switches to LEVEL_FAILED, whose own card
 * offers the menu, the store and another try, while Retry calls OnNextOrFailLevel. Missed shots
 * and an escaped animal have bare overlays that borrow the killed card's frame and buttons. The
 * refreshers and button actions hold the UIManager and the scene objects by reference, so both
 * must outlive them.
 */
#include "content/screens/PlayScreenParts.h"
#include "content/screens/PlayScreens.h"
#include "game/KorvelGameplayKit/Scripts/UI/InAppPopupUI.h"

namespace content {
namespace {

using namespace theme;
using Korvel::UIManager;
using Korvel::UIState;

// Also the width given to InFooter for the buttons, so the footer follows if the card is resized.
constexpr Vec2 kCardSize{kWidestPopup, 530};

// The text pointers are not owned; the constants below point them at string literals. The heading
// also names the scene object that holds the body.
struct Reason {
  const char* heading;
  const char* advice;
  Icon icon;
  Color color = kBlood;
};

constexpr Reason kTimeUp{"Time is up", "Follow the markers and close in: the animals will not wait for you.",
                         Icon::Clock};
constexpr Reason kKilled{"You were killed", "Some animals fight back. Bring them down before they reach you.",
                         Icon::Heart};
constexpr Reason kHeadShots{"Head shots missed",
                            "Too few animals are left for the head shots. The x-ray shows where to aim.",
                            Icon::Skull};
constexpr Reason kLungShots{"Lung shots missed",
                            "Too few animals are left for the lung shots. The x-ray shows where to aim.",
                            Icon::Lungs};
constexpr Reason kEscaped{"An animal escaped", "The first shot scatters the herd. Be quick with the next.",
                          Icon::Paw};
// The one reason that replaces the default red, used on the last card, after the cause of the
// failure has been shown.
constexpr Reason kGaveUp{"Better luck next time", "Try again, or find a stronger weapon in the store.",
                         Icon::Deer, kAmber};

/// Fills the body of a failure card.
SceneObject& AddReason(SceneObject& parent, const Reason& reason) {
  // The group is centred and as large as a card, so the offsets below measure from the same top
  // edge whether the parent is a card or the bare canvas. The overlays in BuildSharedFailures rely
  // on that.
  SceneObject& body = AddGroup(parent, reason.heading, {kCentre, {0, 0}, kCardSize});
  AddEmblem(body, reason.icon, {kTop, {0, -114}, {128, 128}}, reason.color);
  AddLabel(body, reason.heading, {kTop, {0, -262}, {560, 40}}, kHeading);
  AddParagraph(body, reason.advice, {kTop, {0, -322}, {460, 64}}, {kBody.font, kBody.size, kSage});
  return body;
}

// Returns the card, not the hidden screen around it. Callers reach the screen with Parent(), and
// that is what they must give to UIManager, because it carries the dim backdrop too.
SceneObject& AddFailureCard(SceneObject& canvas, std::string name) {
  return Pops(AddPopup(AddHiddenScreen(canvas, std::move(name), Backdrop::Dim), "Hunt failed", kCardSize));
}

void AddRetry(SceneObject& card, UIManager& ui, Place place) {
  AddButton(card, "Retry", place, ButtonStyle::Primary, Calls(ui, &UIManager::OnNextOrFailLevel),
            Icon::Retry);
}

// Splits the footer in two: slot 0 of 2 gives up, slot 1 of 2 retries. Escape is tied to giving
// up, so the key never restarts a hunt.
void AddGiveUpAndRetry(SceneObject& card, UIManager& ui) {
  Button& giveUp = AddButton(card, "Give up", InFooter(kCardSize.x, 0, 2), ButtonStyle::Secondary);
  SwitchesTo(PressedByEscape(giveUp), UIState::LEVEL_FAILED);
  AddRetry(card, ui, InFooter(kCardSize.x, 1, 2));
}

void BuildTimeUp(SceneObject& canvas, UIManager& ui) {
  SceneObject& card = AddFailureCard(canvas, "Time up screen");
  AddReason(card, kTimeUp);
  AddGiveUpAndRetry(card, ui);
  // The offer takes the place of the advice.
  SceneObject& offer = AddPanel(card, "Extra time offer", {kTop, {0, -322}, {kCardSize.x - 2 * kMargin, 80}},
                                PanelStyle::Tile);
  // Zero height in the place leaves the vertical size to the anchor. The text stays left of the
  // button, which takes 250 of the panel's width at the right.
  AddLabel(offer, "Carry on with a full clock", {kMidLeft, {22, 0}, {310, 0}}, kStrong, TextAlign::Left);
  AddButton(offer, "Extra time", {kMidRight, {-10, 0}, {250, 62}}, ButtonStyle::Video,
            Calls(ui, &UIManager::GetExtraTime));
  // Lists the offer alone, so switching these objects leaves the card, its advice and both footer
  // buttons as they are.
  ui.rewardTimeObjects = {offer};
  ui.timeupFailUI = card.Parent();
}

/// The three special failures show their reasons on the card of the player's death.
void BuildSharedFailures(SceneObject& canvas, UIManager& ui) {
  SceneObject& card = AddFailureCard(canvas, "Failure screen");
  // Kept by reference so that the refresher can hide this body while the rest of the card stays.
  // The card also serves the three overlays, whose text lies in the same spot and would otherwise
  // be mixed with this one.
  SceneObject& killed = AddReason(card, kKilled);
  card.Add<Refresher>(Refresher::When::EveryFrame,
                      [&ui, &killed] { killed.SetActive(ui.uiState == UIState::HEALTH_FAILED); });
  AddGiveUpAndRetry(card, ui);
  ui.healthFailUI = card.Parent();

  // An overlay is a reason without backdrop, frame or buttons, so it needs the card above to be
  // showing at the same time. It hangs on the canvas, outside that card's screen, and must
  // therefore be switched off by itself.
  const auto addOverlay = [&](const Reason& reason) -> SceneObject& {
    SceneObject& root = Pops(AddReason(canvas, reason));
    root.SetActive(false);
    return root;
  };
  ui.headshotFailUI = addOverlay(kHeadShots);
  ui.lungshotFailUI = addOverlay(kLungShots);
  ui.fararUI = addOverlay(kEscaped);
}

// The refresher that hides this card sits on the parent screen, so bringing the card back does not
// depend on the card being active. It tests inAppPopupUI for null first, and without a popup the
// card simply shows.
void BuildLevelFailed(SceneObject& canvas, UIManager& ui) {
  SceneObject& card = AddFailureCard(canvas, "Level failed screen");
  AddReason(card, kGaveUp);
  Button& menu = AddButton(card, "Main menu", InFooter(kCardSize.x, 0, 3), ButtonStyle::Secondary);
  SwitchesTo(PressedByEscape(menu), UIState::MAIN_MENU);
  SwitchesTo(
      AddButton(card, "Store", InFooter(kCardSize.x, 1, 3), ButtonStyle::Secondary, nullptr, Icon::Store),
      UIState::STORE);
  AddRetry(card, ui, InFooter(kCardSize.x, 2, 3));
  // The weapon offer comes up over this card and is narrower: the card steps aside until it has gone.
  card.Parent()->Add<Refresher>(
      [&ui, &card] { card.SetActive(!ui.inAppPopupUI || !ui.inAppPopupUI->Object().IsActive()); });
  ui.levelfailedUI = card.Parent();
}

}  // namespace

// Meant to run once for a canvas: another call would add a second set of screens and point the
// fields of ui at those.
void BuildFailureScreens(SceneObject& canvas, UIManager& ui) {
  BuildTimeUp(canvas, ui);
  BuildSharedFailures(canvas, ui);
  BuildLevelFailed(canvas, ui);
}

}  // namespace content
