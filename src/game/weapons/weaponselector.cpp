/*
 * Switches, hides and brings back weapons while keeping the reserves and the HUD counts. Each
 * frame it refreshes the counts, then takes a request to cycle, then compares the wish to hide
 * with the state last reached. A switch changes `currentWeapon` at once, but the objects follow in
 * a sequence. `switchingTo_` stays set until the new weapon is drawn, which lets `OnEnable` start
 * an interrupted switch again.
 */
#include "game/weapons/weaponselector.h"

#include <fmt/core.h>

#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/TouchControls.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"

namespace {

constexpr float kSwitchTime = 0.5f;
constexpr float kHideTime = 0.15f;

}  // namespace

void weaponselector::OnCreate() { canswitch = true; }

// A pause ends a switch half way, with the old weapon lowered and the new one not yet out.
void weaponselector::OnEnable() {
  if (switchingTo_) StartSequence(selectWeapon(*switchingTo_));
}

void weaponselector::OnFirstFrame() {
  // `previousWeapon` is still 0 here, so weapon 0 is put away first, even if it is the one then
  // drawn.
  StartSequence(selectWeapon(currentWeapon));
  ShowCounts();
}

void weaponselector::OnFrame() {
  ShowCounts();
  CycleWeapons();
  // A hide or unhide under way finishes first. It updates `oldhideweapons` at its end, so a wish
  // that changed meanwhile is met on a later frame.
  if (hideweapons != oldhideweapons && !hiding_.IsRunning()) {
    hiding_ =
        StartSequence(hideweapons ? hidecurrentWeapon(currentWeapon) : unhidecurrentWeapon(currentWeapon));
  }
}

void weaponselector::ShowCounts() {
  // With no list yet there is no reserve to read, and the text stays blank rather than showing a
  // 0.
  const int reserve = WeaponsAmmo.empty() ? kNoReserve : WeaponsAmmo.at(currentWeapon);
  if (currentammo != oldAmmo || reserve != oldTotalAmmo) {
    ammotext->text = reserve == kNoReserve ? "" : fmt::format("{} / {}", currentammo, reserve);
    oldAmmo = currentammo;
    oldTotalAmmo = reserve;
  }
  grenadetext->text = std::to_string(grenade);
}

void weaponselector::CycleWeapons() {
  const float now = static_cast<float>(Time::Now());
  if (now <= nextselect || !canswitch) return;
  const bool forward = TouchControls::ButtonDown("CycleWeapons");
  const bool back = Input::Axis("CycleWeapons") < 0 && !hideweapons;
  if (!forward && !back) return;

  // The interval starts even if no other weapon turns up: a press at 10 s with an interval of 2
  // blocks the next until after 12 s.
  nextselect = now + selectInterval;
  // The search runs before the exchange stores its result, so it still starts from the old weapon.
  // Forward wins when both are asked for.
  previousWeapon = std::exchange(currentWeapon, forward ? NextOwned() : PreviousOwned());
  if (currentWeapon == previousWeapon) return;
  playSwithSound();
  StartSequence(selectWeapon(currentWeapon));
}

// Weapon 0 is the fallback and is not checked for ownership. With 0 and 2 owned out of four, 0
// leads to 2, and 2 finds nothing at 3 and wraps to 0.
int weaponselector::NextOwned() const {
  for (int i = currentWeapon + 1; i < std::ssize(Weapons); ++i) {
    if (HaveWeapons.at(i)) return i;
  }
  return 0;
}

// From weapon 0 the search starts at the top: with four weapons it tries 3, 2 and 1, then settles
// for 0.
int weaponselector::PreviousOwned() const {
  const int above = currentWeapon == 0 ? static_cast<int>(Weapons.size()) : currentWeapon;
  for (int i = above - 1; i > 0; --i) {
    if (HaveWeapons.at(i)) return i;
  }
  return 0;
}

void weaponselector::playSwithSound() {
  myaudioSource->clip = switchsound;
  myaudioSource->volume = 1;
  myaudioSource->Play();
}

Sequence weaponselector::selectWeapon(int index) {
  switchingTo_ = index;
  Weapons.at(previousWeapon)->Broadcast("doRetract");
  co_await WaitSeconds(kSwitchTime);
  Weapons.at(previousWeapon)->SetActive(false);
  Draw(index);
  switchingTo_.reset();
}

Sequence weaponselector::hidecurrentWeapon(int index) {
  Weapons.at(index)->Broadcast("doRetract");
  co_await WaitSeconds(kHideTime);
  Weapons.at(index)->SetActive(false);
  // Not the request as it stands by now: one withdrawn meanwhile must still bring the weapon back.
  oldhideweapons = true;
}

Sequence weaponselector::unhidecurrentWeapon(int index) {
  co_await WaitSeconds(kHideTime);
  Draw(index);
  oldhideweapons = false;
}

void weaponselector::Draw(int index) {
  Weapons.at(index)->SetActive(true);
  Weapons.at(index)->Broadcast("doNormal");
}

// The first use gives every weapon a reserve of 0, so the HUD shows numbers from then on. An index
// outside the list throws.
int& weaponselector::Reserve(int weapon) {
  if (WeaponsAmmo.empty()) WeaponsAmmo.resize(Weapons.size());
  return WeaponsAmmo.at(weapon);
}

void weaponselector::InitCurrentWeaponAmmo(int amountAmmo) { Reserve(currentWeapon) += amountAmmo; }

void weaponselector::UpdateCurrentWeaponAmmo(int amountAmmo) { Reserve(currentWeapon) = amountAmmo; }

void weaponselector::PickAmmo(int weaponNumber, int amountAmmo) {
  // The controller is sent the new total, not the amount: 10 rounds added to 30 send 40. For a
  // weapon not in use, the list alone changes.
  const int reserve = Reserve(weaponNumber) += amountAmmo;
  if (weaponNumber == currentWeapon && !Weapons.at(weaponNumber)->Broadcast("pickAmmo", reserve)) {
    Log::Error("{} has no controller to take the rounds picked up", Weapons.at(weaponNumber)->Name());
  }
}
