// What each layer means in this game.
#pragma once

#include "platform/scene/Layer.h"

namespace content {

inline constexpr Layer kGroundLayer = 1;     ///< The height field.
inline constexpr Layer kPropLayer = 2;       ///< Trunks and rocks: they stop shots and walkers.
inline constexpr Layer kFenceLayer = 3;      ///< The unseen edge of the map: it stops only the player.
inline constexpr Layer kPlayerLayer = 4;     ///< The player's capsule.
inline constexpr Layer kAnimalLayer = 5;     ///< An animal's capsule and body; shots pass through.
inline constexpr Layer kHitZoneLayer = 6;    ///< What shots strike on an animal.
inline constexpr Layer kVolumeLayer = 7;     ///< Escape zones and the waves' trigger volumes.
inline constexpr Layer kBulletLayer = 8;     ///< Bullets and arrows in flight.
inline constexpr Layer kDebrisLayer = 9;     ///< Spent cases and grenades.
inline constexpr Layer kWeaponLayer = 10;    ///< The hands and weapon, seen by the weapon camera alone.
inline constexpr Layer kUiLayer = 11;        ///< Seen by the UI camera alone.
inline constexpr Layer kShowroomLayer = 12;  ///< Seen by the store's camera alone.

/// What a camera that looks at the land sees.
inline constexpr LayerMask kWorldView = kAllLayers & ~MaskOf(kWeaponLayer, kUiLayer, kShowroomLayer);
/// What stops a shot.
inline constexpr LayerMask kShootable = MaskOf(kGroundLayer, kPropLayer, kHitZoneLayer);

/// Tells physics which of these layers meet.
void SetUpCollisionMatrix();

}  // namespace content
