// Fire, smoke, dust and spent cases.
#pragma once

#include <memory>

#include "platform/scene/Template.h"

struct Material;

namespace content {

/// Oiled steel and waxed wood, shared by everything that the hunter carries.
std::shared_ptr<Material> WeaponMaterial();

/// An inactive child that flashes and smokes along +Z whenever it is activated.
SceneObject& AddMuzzleSmoke(SceneObject& muzzle, float size);
/// The same blast for the bullet's camera: it unfolds while time all but stands still.
SceneObject& AddSlowBlast(SceneObject& bullet);

enum class CaseKind { Rifle, Shotgun };
Template SpentCase(CaseKind kind);

// Each rises along its +Y and removes itself.

Template DustPuff();
Template Splinters();
Template BloodPuff();
Template Explosion();

/// Blood that outlasts the hit zone that it is attached to, which a kill switches off at once.
Template BulletWound();

}  // namespace content
