// The weapons, in the order of the store.
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Template.h"

namespace Korvel {
class PlayerWeaponData;
}

namespace content {

/// The rows of WeaponTable.cpp, which checks it against them and against the store's bars.
inline constexpr int kWeaponCount = 11;
/// How far the standing player's eye is above the ground.
inline constexpr float kEyeHeight = 1.75f;

/// Fresh data assets for the hub's `weaponsData`, each with its name, price, picture and rig. A picture is
/// twice as wide as it is high, on a clear ground.
std::vector<std::shared_ptr<Korvel::PlayerWeaponData>> MakeWeaponCatalogue();

/// The whole player with that weapon in hand. Its root stands on the ground.
Template PlayerRig(int weapon);

/// The weapon alone, on `parent`'s layer: centred on its origin, 1 unit long, the muzzle toward +Z.
/// `onStand`, it is turned for the store's turntable.
SceneObject& AddStoreModel(SceneObject& parent, int weapon, bool onStand = false);

/// Gives `object`, in the first scene, the bullet camera and its chase camera.
void FurnishBulletCam(SceneObject& object);

}  // namespace content
