// A place to hunt in: its relief, water, trees, skyline and sky, all grown from a seed.
//
//   Land land(Habitat::Alpine, TimeOfDay::Day, seed);
//   land.ReserveCorridor(from, to, 4);   // Plan paths on the bare ground first...
//   land.Build();                        // ...then the trees and rocks grow around them.
//
// Every land has the same lie. The hunter stands on a rise at x = z = 0 and faces +Z. The ground falls
// gently away from him into an open field, ringed by woods. A lake lies straight ahead or a little to one
// side, beyond `kDryRadius`; the field's flanks are always dry.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "content/animals/Animals.h"
#include "platform/core/Math.h"

namespace content {

enum class TimeOfDay { Day, Night };

class Terrain;
struct LandStyle;
struct Prop;

/// A strip of ground, or a disc when both its ends are one point.
struct Reservation {
  Vec2 from;
  Vec2 to;
  float halfWidth;
};

class Land {
 public:
  /// The unseen fence keeps the hunter this near to his stand. Nothing solid grows inside it.
  static constexpr float kFenceRadius = 9;
  /// There is no water this near to the stand.
  static constexpr float kDryRadius = 88;
  /// The ground is gentle this far from the stand. The woods close in over the last quarter of it.
  static constexpr float kFieldRadius = 150;

  /// Shapes the ground, which is quick; nothing enters the scene before `Build`.
  Land(Habitat habitat, TimeOfDay time, uint64_t seed);
  Land(Land&&) noexcept;
  ~Land();

  float HeightAt(float x, float z) const;
  Vec3 OnGround(float x, float z) const { return {x, HeightAt(x, z), z}; }
  /// The ground `distance` from the stand, `bearing` degrees to the right of straight ahead.
  Vec3 AtBearing(float bearing, float distance) const;
  /// Where the hunter's feet are.
  Vec3 Stand() const { return OnGround(0, 0); }
  /// The middle of the lake, on its surface.
  Vec3 Lake() const;

  // These ignore the height of the points that they are given.

  /// No water within `margin`.
  bool IsDry(Vec3 point, float margin = 0) const;
  /// No trunk or rock within `radius`. Before `Build` there is none anywhere.
  bool IsClear(Vec3 point, float radius) const;
  /// Keeps trees, rocks and bushes out, crowns included.
  void ReserveClearing(Vec3 center, float radius) { ReserveCorridor(center, center, radius); }
  void ReserveCorridor(Vec3 from, Vec3 to, float halfWidth);
  /// Grows a thicket there, in which an animal can appear or vanish unseen. It stops neither walker nor shot.
  void Conceal(Vec3 center);
  /// Grows thick grass around `center` and keeps the clouds' shadows off it: for a camera that comes close.
  void Dress(Vec3 center);

  /// Neither the ground nor, once built, a tree's crown or trunk, a rock or a bush is in the way.
  bool IsInSight(Vec3 from, Vec3 to) const;

  /// Adds the root "Land" to the scene, with its environment, scenery, colliders and fence, and at night the
  /// "AnimalLight" that lifts the animals out of the dark. It adds no camera and no sound. The scene does not
  /// need this object afterwards.
  SceneObject& Build();

 private:
  const LandStyle& style_;
  TimeOfDay time_;
  uint64_t seed_;
  std::shared_ptr<const Terrain> terrain_;
  std::vector<Reservation> reserved_;
  std::vector<Vec2> thickets_;
  /// Where cameras come close to the ground: the stand first.
  std::vector<Vec2> viewpoints_{Vec2(0, 0)};
  std::vector<Prop> props_;
};

}  // namespace content
