// Hunts as a fair player would. It reads the scene to decide, but acts only through the mouse and keyboard,
// and with a person's limits: it sees the past, turns no faster than the game's stick would, and its aim is
// a little off.
#pragma once

#include <deque>
#include <optional>

#include "platform/core/Random.h"
#include "platform/scene/SceneObject.h"

class WeaponController;
namespace Korvel {
class GenericAnimal;
}

class Hunter {
 public:
  static constexpr float kReactionSeconds = 0.3f;
  /// How far the aim may be off, in degrees.
  static constexpr float kAimError = 0.25f;

  /// A hunter who goes for the body ignores the level's head and lung goals, and so loses such levels.
  enum class Target { Vitals, Body };

  explicit Hunter(uint64_t seed, Target target = Target::Vitals) : rng_(seed), target_(target) {}

  /// Call before every frame, with that frame's length. Outside a hunt it only lets go of its buttons.
  void Step(float seconds);
  int Shots() const { return shots_; }

 private:
  struct Sighting {
    double time;
    Vec3 position;
  };

  void LetGo();
  void CountShots(const WeaponController& weapon);
  void UseXRay();
  void ChooseQuarry(const SceneObject& eye);
  /// Where the quarry should be by now, judging by what could be seen a reaction ago.
  std::optional<Vec3> Anticipate(const SceneObject& eye, const WeaponController& weapon);
  /// Returns the angle that is left.
  float TurnToward(const SceneObject& eye, Vec3 point, float seconds);
  void Waver();

  Rng rng_;
  Target target_;
  Ref<Korvel::GenericAnimal> quarry_;
  std::deque<Sighting> sightings_;
  double readyAt_ = 0;
  double lastSeen_ = 0;
  double nextChoice_ = 0;
  double nextXRay_ = 0;
  double aimingSince_ = 0;
  /// (yaw, pitch) in degrees; drawn anew for every shot.
  Vec2 error_{0, 0};
  Ref<const WeaponController> weapon_;
  int roundsLoaded_ = 0;
  int shots_ = 0;
  bool holding_ = false;
};
