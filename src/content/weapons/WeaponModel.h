// The shape of a weapon: its meshes, and the places on it that the rig and the clips need to know.
//
// A model is in metres, with its bore on the Z axis and its origin above the trigger.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rendering/Mesh.h"

namespace content {

/// The names by which clips and controllers find what moves.
namespace part {
inline constexpr const char* kGun = "Gun";
inline constexpr const char* kRightHand = "Right hand";
inline constexpr const char* kLeftHand = "Left hand";
inline constexpr const char* kBody = "Body";
inline constexpr const char* kReticle = "Reticle";
inline constexpr const char* kBolt = "Bolt";
inline constexpr const char* kMagazine = "Magazine";
inline constexpr const char* kPump = "Pump";
inline constexpr const char* kCover = "Cover";
inline constexpr const char* kHingedBarrels = "Hinged barrels";
inline constexpr const char* kRotor = "Rotor";
inline constexpr const char* kString = "String";
inline constexpr const char* kArrow = "Arrow";
inline constexpr const char* kLooseShell = "Loose shell";
inline std::string BeltRound(int index) { return "Round " + std::to_string(index + 1); }
}  // namespace part

struct WeaponPart {
  std::string name;
  /// Relative to the pivot. One with rest poses is bent by the body and the string.
  std::shared_ptr<const Mesh> mesh;
  Vec3 pivot = kZero;
};

/// Where a hand closes: round the Y axis of `rotation`, the forefinger toward +Y and the knuckles toward +Z.
struct Grip {
  Vec3 center = kZero;
  Quat rotation = kNoRotation;
  /// Half the handle's thickness along that frame's X and Z.
  Vec2 radius{0.017f, 0.024f};
  Vec3 elbow = kZero;
  /// Moves the wrist, in that frame, from where it is on a pistol grip.
  Vec3 wristShift = kZero;
};

struct WeaponModel {
  std::vector<WeaponPart> parts;
  Grip rightHand, leftHand;
  Vec3 muzzle = kZero;
  Vec3 ejectionPort{0.03f, 0.01f, 0.08f};
  /// The middle of the sight, and how far behind it the eye is when aiming.
  Vec3 sight = kZero;
  float eyeRelief = 0.25f;
  /// Where its origin is carried, from the eye, and how it is turned there, in degrees.
  Vec3 hip{0.2f, -0.16f, 0.54f};
  Vec3 hipCant{-2, -7, -3};

  /// Throws when there is no such part.
  const WeaponPart& Part(std::string_view name) const;
  /// The weapon as one rigid mesh, without what only its bearer sees.
  std::shared_ptr<const Mesh> Whole() const;
};

WeaponModel HuntingRifleModel();
WeaponModel MarksmanRifleModel();
WeaponModel HeavyRifleModel();
WeaponModel CarbineModel();
WeaponModel AssaultRifleModel();
WeaponModel MachineGunModel();
WeaponModel MinigunModel();
WeaponModel PumpShotgunModel();
WeaponModel DoubleGunModel();
WeaponModel CrossbowModel();
WeaponModel BowModel();

}  // namespace content
