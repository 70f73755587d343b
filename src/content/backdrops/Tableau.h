// A land with animals that only act, and one camera on them.
//
// It is laid out toward the lake: a place is given as (right, ahead) of the stand for somebody who faces the
// water, and a heading in degrees to the right of that way.
#pragma once

#include "content/lands/Land.h"
#include "platform/animation/AnimationClip.h"
#include "platform/core/Random.h"

namespace content {

class Tableau {
 public:
  Tableau();

  /// The point `height` above the ground at that place.
  Vec3 At(Vec2 place, float height = 0) const;
  /// Keeps the ground between two places open, with thick grass at the second.
  void Open(Vec2 from, Vec2 to, float halfWidth);

  void AddAnimal(Korvel::AnimalName species, Stance stance, Vec2 place, float heading);
  /// It runs straight on for `seconds`, and passes `place` at the moment `when`.
  void AddRunner(Korvel::AnimalName species, Vec2 place, float heading, float when, float seconds);
  /// It wheels round `center` for ever, starting `turns` of the way round.
  void AddSoarer(Bird bird, Vec3 center, float radius, float turns);

  /// Builds the land, and adds its sounds, the menu's music and a camera that follows `move`.
  void Finish(AnimationTrack move, float seconds, bool looping, float fieldOfView);

 private:
  SceneObject& AddActor(const Template& model);

  Rng rng_;
  Land land_;
  float bearing_;
};

}  // namespace content
