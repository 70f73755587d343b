// The hunter himself: gloved hands for the weapon's view, and the rest of him for the bullet's.
#pragma once

#include "content/weapons/WeaponModel.h"

namespace content {

enum class Hand { Right, Left };

/// A closed glove and the sleeve as far as the elbow, relative to the grip's centre.
std::shared_ptr<const Mesh> HandMesh(Hand hand, const Grip& grip);

/// Head, trunk, upper arms and legs, standing behind `model` with an eye to its sight, in the model's frame.
std::shared_ptr<const Mesh> BearerMesh(const WeaponModel& model);

}  // namespace content
