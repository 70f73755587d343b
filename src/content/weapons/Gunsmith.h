// The workbench on which every weapon is made: the mesh kit, with the fittings that guns have in common.
//
// Shapes gather until `Finish` closes them as one part. Wood and polymer take the brush's colour; metal
// fittings bring their own and leave the brush as it was.
#pragma once

#include <optional>

#include "content/kit/MeshBuilder.h"
#include "content/weapons/WeaponModel.h"

namespace content {

inline constexpr Color kBlued = Rgb(0x3d4654);
inline constexpr Color kGunmetal = Rgb(0x5d6672);
inline constexpr Color kSteel = Rgb(0xb4bcc4);
inline constexpr Color kRubber = Rgb(0x25272b);
inline constexpr Color kPolymer = Rgb(0x40444b);
inline constexpr Color kBrass = Rgb(0xe2b04a);
inline constexpr Color kCopper = Rgb(0xd9804a);
inline constexpr Color kWalnut = Rgb(0x854c29);
inline constexpr Color kBlaze = Rgb(0xff7a1a);

class Gunsmith : public MeshBuilder {
 public:
  /// One cut across a stock or a receiver.
  struct Cut {
    float z, top, bottom, halfWidth;
    /// The colour from here forward, when it changes here.
    std::optional<Color> color = {};
  };

  Gunsmith() { variation = 0.035f; }

  WeaponModel model;

  void Finish(std::string name, Vec3 pivot = kZero);
  /// Runs `draw` in another colour.
  void In(Color shade, const std::function<void()>& draw);

  /// A stock, fore-end or receiver, lofted from back to front.
  void Body(const std::vector<Cut>& cuts, float chamfer = 0.5f);
  /// Turns (radius, z) points about a line along the bore.
  void Turn(Color shade, const std::vector<Vec2>& profile, Vec2 at = {0, 0}, int sides = 12);
  /// Marks its end as the muzzle.
  void Barrel(float from, float to, float breechRadius, float muzzleRadius, Vec2 at = {0, 0});
  /// Goes on the muzzle, and moves it forward.
  void MuzzleBrake(float length, float radius);
  void Rail(float from, float to, float y);
  /// A row of dark slots in both cheeks.
  void Vents(float from, float to, int count, float y, float halfWidth, float height = 0.009f);
  /// Below a body whose underside is at `y`.
  void Trigger(float y);
  /// Puts the right hand on it.
  void PistolGrip(float y);
  /// Puts the right hand round the neck of a classic stock.
  void HoldByWrist(Vec3 center);
  /// Puts the left hand under a fore-end of that half width and half height.
  void HoldByForeEnd(Vec3 center, Vec2 radius);
  /// An upright handle, with the left hand on it.
  void ForeGrip(Vec3 top);
  /// Folded forward.
  void Bipod(Vec3 hinge, float length);

  // Each sight stands on a surface at `base` and becomes the model's.

  void Scope(Vec3 center, float length, float bell, float base, Color shade = kRubber);
  /// A short tube that is looked through.
  void TubeSight(Vec3 center, float base, Color shade = kPolymer);
  /// An open window.
  void ReflexSight(Vec3 center, float base);
  /// A bare ring on a post.
  void RingSight(Vec3 center, float radius, float base);

  // These close a part of their own, so finish the body first.

  void Reticle();
  /// A turn-bolt whose handle is at `z`.
  void Bolt(float z);
  /// Hangs from `top` and sweeps forward by `curve`.
  void Magazine(Vec3 top, float depth, float length, float curve, Color shade = kPolymer);

  /// What closes a gun that feeds from a magazine, once all of its body is drawn.
  struct Feed {
    /// Where a turn-bolt's handle is, on a gun that has one.
    std::optional<float> bolt;
    /// The magazine, as `Magazine` takes it.
    Vec3 magazineTop;
    float depth, length, curve;
    Color shade = kPolymer;
    /// A sight that shows no reticle of its own is given the red one.
    bool reticle = false;
  };
  /// Closes the body, then fits the bolt, the magazine and the reticle in that order, and hands the model
  /// over.
  WeaponModel FinishFed(const Feed& feed);

  /// A whole round, pointing along +Z from its base.
  void Cartridge(Vec3 base, float length);
  /// An arrow or a crossbow bolt, pointing along +Z with its point at `tip`.
  void Arrow(Vec3 tip, float length);
  /// A shotgun shell, pointing along +Z from its base.
  void Shell(Vec3 base);
};

}  // namespace content
