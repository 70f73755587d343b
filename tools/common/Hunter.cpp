/*
 * Plays the hunt through mouse and keys, one Step a frame. A step counts shots, picks a quarry,
 * predicts where it will be from delayed sightings, turns toward that point, and then decides on
 * sights and trigger. The delay and the random error_ keep the aim imperfect, as a person's is.
 * The state kept between steps belongs to one weapon and one quarry, and is renewed when either
 * changes.
 */
#include "tools/common/Hunter.h"

#include "game/KorvelGameplayKit/Scripts/Enemy/GenericAnimal.h"
#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "game/KorvelGameplayKit/Scripts/UI/UIManager.h"
#include "game/KorvelGameplayKit/Utils/InputControls.h"
#include "game/weapons/ArrowWeapon.h"
#include "platform/input/TouchControls.h"
#include "platform/time/Time.h"
#include "tools/common/Hands.h"
#include "tools/common/Spotter.h"

using Korvel::GameplayManager;
using Korvel::GenericAnimal;

namespace {

/// Degrees a second at full deflection, for each point of sensitivity.
constexpr float kTurnPerSensitivity = 0.5f * 2.25f;
/// The stretch of the past from which an animal's pace is judged.
constexpr float kPaceSeconds = 0.25f;
/// The sights come up within this many degrees of the quarry, and go down beyond twice that.
constexpr float kAimWithin = 8;
/// A hunt begins with a look at the field, while the weapon comes up.
constexpr float kSecondsForBearings = 1.3f;
constexpr float kSecondsToSettle = 0.35f;
constexpr float kFireWithin = 0.08f;
/// How long a hidden quarry is waited for.
constexpr float kPatience = 0.6f;

Ref<WeaponController> WeaponInHand() {
  const auto hub = GameplayManager::Instance();
  const auto ui = Korvel::UIManager::Instance();
  // The managers are tested first because the later terms read through them.
  const bool hunting = hub && ui && ui->uiState == Korvel::UIState::IN_GAME && hub->levelStarted &&
                       !hub->GamePaused && hub->instancedPlayer && Input::IsMouseCaptured();
  return hunting ? hub->instancedPlayer->GetInChildren<WeaponController>() : nullptr;
}

/// How long a shot is under way. The last animal holds still for it.
float FlightSeconds(const WeaponController& weapon, float distance) {
  constexpr float kArrowSpeed = 260;
  // An arrow to a quarry 130 away needs 0.5 s; other weapons get no lead for flight.
  const bool flies = dynamic_cast<const ArrowWeapon*>(&weapon) && !GameplayManager::Instance()->CanSlowMotion;
  return flies ? distance / kArrowSpeed : 0;
}

}  // namespace

void Hunter::Step(float seconds) {
  // Done before the weapon in hand is looked up, so that a shot that ended the hunt still counts.
  if (weapon_) CountShots(*weapon_);
  const auto weapon = WeaponInHand();
  if (!weapon) return LetGo();
  if (weapon_.Get() != weapon.Get()) {
    weapon_ = weapon;
    // Starting from the new weapon's own count keeps a change of weapon from passing for a shot.
    roundsLoaded_ = weapon->currentammo;
    readyAt_ = Time::Real() + kSecondsForBearings;
  }
  if (Time::Real() < readyAt_) return;
  holding_ = true;

  const SceneObject& eye = *weapon->rayfirer;
  if (target_ == Target::Vitals) UseXRay();
  ChooseQuarry(eye);
  const auto spot = Anticipate(eye, *weapon);
  if (!spot) return Hands::Hold(Key::MouseLeft, false);

  const float offBy = TurnToward(eye, *spot, seconds);
  const bool aiming = Input::IsHeld(Key::MouseRight);
  // Restarted on each step until the button is held, so it marks when the sights began to come up.
  if (!aiming) aimingSince_ = Time::Real();
  // The two limits stop the sights from flickering: at 12 degrees off they stay as they are, up or
  // down.
  Hands::Hold(Key::MouseRight, offBy < (aiming ? 2 : 1) * kAimWithin);
  const bool steady = Time::Real() - aimingSince_ > kSecondsToSettle && offBy < kFireWithin;
  Hands::Hold(Key::MouseLeft, steady && !weapon->IsBusy() && Spotter::IsInSight(eye, *spot));
}

void Hunter::LetGo() {
  // Releases the buttons once, on leaving the hunt; repeating it would undo presses made for
  // menus.
  if (!std::exchange(holding_, false)) return;
  Hands::Hold(Key::MouseLeft, false);
  Hands::Hold(Key::MouseRight, false);
  quarry_ = nullptr;
}

void Hunter::CountShots(const WeaponController& weapon) {
  // Only a fall in the count is a shot: 5 to 4 counts, while a reload from 0 to 5 is merely
  // recorded.
  if (std::exchange(roundsLoaded_, weapon.currentammo) <= weapon.currentammo) return;
  ++shots_;
  Waver();
}

void Hunter::UseXRay() {
  const auto hub = GameplayManager::Instance();
  const bool wanted = hub->GetHeadshotCount() + hub->GetLungshotCount() > 0;
  // The same key turns the view on and off, so a second stroke before the first has taken effect
  // would undo it.
  if (wanted == hub->XRayEnabled || Time::Real() < nextXRay_) return;
  Hands::Stroke(Key::X);
  nextXRay_ = Time::Real() + kReactionSeconds;
}

void Hunter::ChooseQuarry(const SceneObject& eye) {
  if (quarry_ && quarry_->isDead) quarry_ = nullptr;
  // A living quarry is reconsidered only once per reaction time; a dead one is replaced at once.
  if (quarry_ && Time::Real() < nextChoice_) return;
  nextChoice_ = Time::Real() + kReactionSeconds;

  Ref<GenericAnimal> best;
  std::pair<bool, float> bestOrder;
  for (const auto& object : GameplayManager::Instance()->spawnedEnemies) {
    const auto animal = object && object->IsActive() ? object->Get<GenericAnimal>() : nullptr;
    if (!animal || animal->isDead) continue;
    const bool inSight = Spotter::IsInSight(eye, Spotter::BestSpot(eye, *animal));
    if (animal == quarry_ && inSight) lastSeen_ = Time::Real();
    // Another has to be clearly better to be worth starting over for.
    constexpr float kLoyalty = 15;
    // The lowest pair wins: animals in sight come before hidden ones, then the smaller urgency
    // value. A quarry at 40 counts as 25, so a rival in sight at 30 does not displace it but one
    // at 20 does. A hidden quarry keeps its rank until kPatience has passed.
    const auto order = animal == quarry_ ? std::pair(Time::Real() - lastSeen_ > kPatience,
                                                     Spotter::Urgency(eye, *animal) - kLoyalty)
                                         : std::pair(!inSight, Spotter::Urgency(eye, *animal));
    if (!best || order < bestOrder) std::tie(best, bestOrder) = std::pair(animal, order);
  }
  if (best == quarry_) return;
  quarry_ = best;
  // Old positions belong to another animal and would give a false pace.
  sightings_.clear();
  Waver();
}

std::optional<Vec3> Hunter::Anticipate(const SceneObject& eye, const WeaponController& weapon) {
  if (!quarry_) return std::nullopt;
  const double now = Time::Real();
  sightings_.push_back(
      {now, target_ == Target::Body ? Spotter::Flank(*quarry_) : Spotter::BestSpot(eye, *quarry_)});
  while (now - sightings_.front().time > kReactionSeconds + kPaceSeconds) sightings_.pop_front();

  // Sightings younger than the reaction time are not yet known to the hunter. When there are no
  // older ones, as just after a new choice, there is no spot to aim at.
  const auto fresh =
      std::ranges::find_if(sightings_, [&](const Sighting& s) { return now - s.time < kReactionSeconds; });
  if (fresh == sightings_.begin()) return std::nullopt;
  const Sighting &first = sightings_.front(), &last = *std::prev(fresh);
  const Vec3 pace =
      (last.position - first.position) / std::max(static_cast<float>(last.time - first.time), 0.01f);
  // The lead covers the reaction delay, the coming frame and the flight: 0.2 s, 0.02 s and 0.2 s
  // at a pace of 3 a second put the aim 1.26 further on.
  const float ahead = static_cast<float>(now - last.time) + Time::UnscaledDelta() +
                      FlightSeconds(weapon, Distance(eye.Position(), last.position));
  return last.position + pace * ahead;
}

float Hunter::TurnToward(const SceneObject& eye, Vec3 point, float seconds) {
  const auto controls = InputControls::Instance();
  const float sensitivity =
      Input::IsHeld(Key::MouseRight) ? controls->aimZoomSensitivity : controls->aimNormalSensitivity;
  // The most degrees this frame allows; it must not be zero, as it divides below. If it is 0.9 and
  // 3 are wanted, deflection stops at 1 and 2.1 remain; if 0.45 are wanted, half deflection leaves
  // nothing.
  const float fullTurn = kTurnPerSensitivity * sensitivity * seconds * Time::Scale();
  // The error is part of the goal, so the returned angle can reach zero while the aim is still off
  // the true point.
  const Vec2 wanted = Spotter::TurnTo(eye, point) + error_;
  const Vec2 deflection = glm::clamp(wanted / fullTurn, -1.0f, 1.0f);
  Input::PostMouseTravel(deflection * seconds / TouchControls::kLookPerMouseCount);
  return glm::length(wanted - deflection * fullTurn);
}

// Drawn anew after each shot and for each new quarry, and steady in between, so that the aim can
// settle.
void Hunter::Waver() { error_ = {rng_.Range(-kAimError, kAimError), rng_.Range(-kAimError, kAimError)}; }
