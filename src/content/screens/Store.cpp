// The store: the showroom, the weapon's card beside it, and the rack of all weapons below.
#include <fmt/core.h>

#include "content/screens/MenuParts.h"
#include "content/screens/MenuScreens.h"
#include "content/screens/Showroom.h"
#include "content/screens/VehiclePanel.h"
#include "content/sounds/Sounds.h"
#include "content/ui/Refresher.h"
#include "content/ui/ScreenButtons.h"
#include "content/ui/Surfaces.h"
#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "game/KorvelGameplayKit/Scripts/Names.h"
#include "game/KorvelGameplayKit/Scripts/UI/Rotator.h"
#include "game/KorvelGameplayKit/Scripts/UI/StoreUI.h"
#include "game/KorvelGameplayKit/Scripts/UI/StoreUIElements.h"
#include "game/KorvelGameplayKit/Scripts/UI/UIItem.h"
#include "game/KorvelGameplayKit/Scripts/UI/UIManager.h"
#include "game/KorvelRemoteAds/Scripts/Utilities/AdCall.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/rendering/Camera.h"

namespace content {
namespace {

using Korvel::GameplayManager;
using Korvel::StoreUI;
using Korvel::UIManager;

constexpr float kCardWidth = 360;
// Leaves 24 free on each side of the card.
constexpr float kInnerWidth = kCardWidth - 48;
// The two names below are also the targets of the Throb clips. An object must carry exactly this
// name for its pulse to find it, so both sides use the constants.
constexpr const char* kBalanceName = "Balance";
constexpr const char* kEquippedName = "Equipped";

// Looks the weapon up afresh on each call, so a refresher that uses it follows the player from
// weapon to weapon. The index must be within weaponsData, since at() throws on any other.
Korvel::PlayerWeaponData& WeaponInView(const StoreUI& store) {
  return *GameplayManager::Instance()->weaponsData.at(store.GetCurrentIndex());
}

/// A clip in which one element swells twice and settles.
Animator::State Throb(std::string state, std::string target) {
  const auto size = [](float time, float scale) { return Keyframe<Vec3>{time, {scale, scale, 1}}; };
  AnimationTrack track{.target = std::move(target), .eased = true};
  // The element grows to 1.2, dips to 0.97, grows again to 1.07 and is back at 1 at 0.55 s, the
  // length of the clip. Starting and ending at 1 lets the pulse be replayed without changing the
  // element's size for good.
  track.scale = {size(0, 1), size(0.12f, 1.2f), size(0.28f, 0.97f), size(0.4f, 1.07f), size(0.55f, 1)};
  return {state, std::make_shared<AnimationClip>(AnimationClip{state, 0.55f, false, {track}})};
}

void AddHeader(SceneObject& page, UIManager& ui, StoreUI& store) {
  Button& back = AddBackButton(page);
  SwitchesTo(back, Korvel::UIState::MAIN_MENU);
  auto& adCall = back.Object().Add<AdCall>();
  adCall.remainder = 5;
  // The ad call listens to the same click that leads back to the main menu.
  back.onClick.Add(&adCall, &AdCall::OnClick);
  AddTitle(page, "Store");

  store.totalCoinsText = AddCoinPill(page);
  // The name goes to the label's parent, so that the pulse scales the pill as a whole and not just
  // the digits.
  store.totalCoinsText->Object().Parent()->SetName(kBalanceName);
  AddButton(page, fmt::format("+{} coins", UIManager::kVideoCoins), {kTopRight, {-234, -34}, {230, 60}},
            ButtonStyle::Video, Calls(ui, &UIManager::GetExtraCoins));
}

// Lays the controls that turn and change the weapon over the spot where the showroom's camera puts
// the turntable. Everything here is placed from kTurntableOnScreen, which that camera uses too, so
// moving the constant moves the weapon and its controls together. The turning area is a flat group
// on the page, while the object it rotates is the turntable in the showroom.
void AddStage(SceneObject& page, StoreUI& store, SceneObject& turntable) {
  SceneObject& stage = AddGroup(page, "Turn weapon", {kCentre, kTurntableOnScreen, {660, 340}});
  auto& rotator = stage.Add<Korvel::Rotator>();
  rotator.objectToRotate = turntable;
  rotator.rotateSpeed = 110;
  rotator.autoRotationSpeed = 16;

  // The area reaches 330 to either side of the turntable. An arrow centred at 380 and 64 wide
  // begins at 348, so 18 lie between them and neither covers the other.
  const auto arrowAt = [](float x) { return Place{kCentre, kTurntableOnScreen + Vec2(x, 0), {64, 110}}; };
  AddIconButton(page, "Previous weapon", Icon::Back, arrowAt(-380), Calls(store, &StoreUI::PreviousItem),
                ButtonStyle::Glass);
  AddIconButton(page, "Next weapon", Icon::Next, arrowAt(380), Calls(store, &StoreUI::NextItem),
                ButtonStyle::Glass);

  Text& locked = AddPill(page, "Locked", {kCentre, kTurntableOnScreen + Vec2(0, 168), {170, 48}}, Icon::Lock,
                         theme::kAmber);
  locked.text = "Locked";
  // The parent holds the icon as well as the text, so the pill is shown or hidden in one piece.
  store.lockImage = locked.Object().Parent();
}

/// What the card offers for a weapon that the player owns.
Button& AddOwnedControls(SceneObject& group, StoreUI& store) {
  // The Equipped panel and the Select button share this place, and the refresher below shows one
  // of them at a time.
  const Place place{kBottom, {0, 0}, {kInnerWidth, 76}};
  SceneObject& equipped = AddPanel(group, kEquippedName, place, PanelStyle::Well);
  AddIcon(equipped, Icon::Check, {kCentre, {-88, 0}, {34, 34}}, theme::kLeaf);
  store.selectedText =
      AddLabel(equipped, "Selected", {kCentre, {22, 0}, {170, 40}}, {Font::Title, 30, theme::kLeaf});
  Button& select =
      AddButton(group, "Select", place, ButtonStyle::Primary, Calls(store, &StoreUI::SelectWeapon));
  AddLabel(group, "In your collection", {kBottom, {0, 100}, {kInnerWidth, 28}},
           {Font::Body, 20, theme::kSage});
  group.Add<Refresher>([&store, &select, &equipped] {
    // Asks for the label's own flag, not whether it can be seen. The label sits inside the panel
    // that this refresher switches off; a test that counted the parents would then stay false and
    // the panel would never come back.
    const bool isSelected = store.selectedText->Object().IsActiveSelf();
    equipped.SetActive(isSelected);
    select.Object().SetActive(!isSelected);
  });
  // The caller hangs the UIItem on this button.
  return select;
}

/// The two ways to a locked one.
void AddLockedControls(SceneObject& group, StoreUI& store) {
  Button& buy =
      AddButton(group, "Buy", {kTop, {0, 0}, {kInnerWidth, 68}}, ButtonStyle::Primary, nullptr, Icon::Coin);
  // The search takes in inactive objects, so the price label is found even if it is switched off
  // at build time.
  store.coinsPriceText = buy.Object().GetInChildren<Text>(Search::IncludeInactive);
  store.coinsSpendButton = SwitchesTo(buy, Korvel::UIState::STORE);
  // The button stays in the store: its change of state is turned off and the purchase hangs on its
  // action event instead.
  store.coinsSpendButton->changeState = false;
  store.coinsSpendButton->actionEvent.Add(Calls(store, &StoreUI::PurchaseWeaponWithCoins));
  group.Add<Refresher>([&store, &buy] {
    // Compared on each refresh, because both the balance and the weapon in view change. A balance
    // equal to the price is enough: 500 coins buy a weapon that costs 500. The screen button is
    // switched along with the visible one, so that the two agree.
    buy.interactable = GameplayManager::Instance()->totalCoins >= WeaponInView(store).coinsPrice;
    store.coinsSpendButton->SetEnabled(buy.interactable);
  });

  AddButton(group, "Watch ad", {kTop, {0, -76}, {kInnerWidth, 60}}, ButtonStyle::Video,
            Calls(store, &StoreUI::WatchXAdsForWeaponUnlock));
  store.remainingAdsText = AddLabel(group, "", {kBottom, {0, -4}, {kInnerWidth, 24}}, theme::kCaption);
}

void AddWeaponCard(SceneObject& page, StoreUI& store) {
  SceneObject& card = AddPanel(page, "Weapon card", {kCentre, {432, 18}, {kCardWidth, 456}});
  store.weaponNameText =
      AddLabel(card, "", {kTop, {0, -18}, {kInnerWidth, 44}}, {Font::Title, 34, theme::kAmber});
  float top = 68;
  const auto addStat = [&](std::string caption) {
    // Each call takes the current top and moves it on by 50, so the order of the calls below is
    // the order of the bars. They start at 68, 118, 168 and 218; the last ends at 260, and the
    // foot of the card begins at 456 - 18 - 160 = 278.
    return Korvel::WeaponInfo{
        AddStatBar(card, std::move(caption), {kTop, {0, -std::exchange(top, top + 50)}, {kInnerWidth, 42}})};
  };
  store.accuracyInfo = addStat("Accuracy");
  store.fireRateInfo = addStat("Fire rate");
  store.zoomingInfo = addStat("Zoom");
  store.damageInfo = addStat("Damage");

  // Both groups take the same foot of the card; the UIItem gets one as its unlocked side and the
  // other as its locked side.
  const Place foot{kBottom, {0, 18}, {kInnerWidth, 160}};
  SceneObject& owned = AddGroup(card, "Owned", foot);
  SceneObject& forSale = AddGroup(card, "For sale", foot);
  AddLockedControls(forSale, store);
  auto& item = AddOwnedControls(owned, store).Object().Add<Korvel::UIItem>();
  item.unlockUI = owned;
  item.lockUI = forSale;
  store.interactiveItem = item;
}

void AddRack(SceneObject& page, StoreUI& store, const GameplayManager& hub) {
  constexpr Vec2 kSlot{104, 64};
  constexpr float kPitch = 112;
  const auto count = static_cast<int>(hub.weaponsData.size());
  for (int i = 0; i < count; ++i) {
    const auto weapon = hub.weaponsData[i];
    // Centres the row whatever the count: 4 weapons stand at -168, -56, 56 and 168, and 5 at -224
    // to 224. The cast comes before the division, or an even count would lose its half step.
    const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * kPitch;
    SceneObject& slot =
        AddPanel(page, fmt::format("Weapon {}", i + 1), {kCentre, {x, -256}, kSlot}, PanelStyle::Tile);
    MakeButton(slot, [&store, i] { store.DisplayWeapon(i); });
    AddGlow(slot, {}, WithAlpha(theme::kCream, 0.35f)).preserveAspect = false;
    AddImage(slot, "Picture", {kCentre, {0, 2}, {96, 48}}, weapon->weaponSpriteForDisplay);
    SceneObject& lock = AddIcon(slot, Icon::Lock, {kBottomRight, {-6, 7}, {16, 16}}, theme::kAmber).Object();
    SceneObject& inView =
        AddImage(slot, "In view", {kTop, {0, 9}, {80, 6}}, surfaces::Capsule(), theme::kAmber).Object();
    // The weapon and the index are captured by value because they end with this turn of the loop.
    // The store and the two markers are scene objects, held by reference.
    slot.Add<Refresher>([&store, &lock, &inView, weapon, i] {
      lock.SetActive(!weapon->IsUnlocked());
      inView.SetActive(store.GetCurrentIndex() == i);
    });
  }
}

}  // namespace

void BuildStore(SceneObject& keptRoot, UIManager& ui, const GameplayManager& hub) {
  SceneObject& root = keptRoot.AddChild("StoreUI");
  // The store is built switched off, and nothing in this function switches it on.
  root.SetActive(false);
  auto& store = root.Add<StoreUI>();
  root.Add<Animator>().states = {Throb(Korvel::kWeaponSelectedPulse, kEquippedName),
                                 Throb(Korvel::kCoinsGetPulse, kBalanceName)};
  store.weaponPurchaseSound = root.Add<AudioSource>();
  store.weaponPurchaseSound->clip = ClipOf(Sound::Purchase);

  // One model for each entry of weaponsData, in the same order. The rack and WeaponInView use the
  // same index, so the three must stay in step.
  const Showroom showroom = AddShowroom(root, static_cast<int>(hub.weaponsData.size()));
  store.weapons = showroom.weapons;
  store.weaponCamera = showroom.camera;
  store.EffectPos = showroom.turntable;
  store.sparkEffect = PurchaseSparks();

  // One step under the main UI canvas and drawn by the same camera, which comes after the
  // showroom's, so the page lies over the weapon.
  Canvas& canvas = AddCanvas(root, "StoreCanvas", ui.uiCanvas->sortingOrder - 1);
  canvas.renderMode = RenderMode::Camera;
  canvas.worldCamera = ui.uiCamera;
  SceneObject& page = AddScreen(canvas.Object(), "Weapons", Backdrop::Shade);
  AddStage(page, store, *showroom.turntable);
  AddHeader(page, ui, store);
  AddWeaponCard(page, store);
  AddRack(page, store, hub);

  // Added before the vehicle panel, whose leave action is bound to it. The panel hangs on the
  // canvas beside the page, not inside it, so that the page can be hidden while the vehicles are
  // shown.
  auto& elements = root.Add<Korvel::StoreUIElements>();
  elements.OtherUI = page;
  elements.vehicleButton = AddButton(page, "Vehicles", {kTopRight, {-480, -34}, {210, 60}},
                                     ButtonStyle::Glass, nullptr, Icon::Vehicle);
  elements._vehiclesUI =
      AddVehiclePanel(canvas.Object(), Calls(elements, &Korvel::StoreUIElements::DisableVehiclesUI));

  ui.storeUI = root;
  ui.storeUIScript = store;
  ui.storeCanvas = canvas;
}

}  // namespace content
