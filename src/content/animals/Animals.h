// The game's animals: what to spawn, what to put on show, and what a level's designer needs to know of each.
//
// All are modelled at their size in the world, so their scale is 1, also for kill-X waves. They stand on
// their origin and face +Z. A species' meshes and clips are made when it is first needed and then shared.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "content/sounds/Sounds.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/AnimalName.h"
#include "platform/rendering/Material.h"
#include "platform/scene/Template.h"

namespace content {

enum class Habitat { Alpine, Forest, Savanna, Snow };

enum class Bird { Eagle, Mallard, Goose, Raven, Pheasant, Stork };
inline constexpr int kBirdCount = static_cast<int>(Bird::Stork) + 1;

struct AnimalTraits {
  std::string_view displayName;
  Family family;
  /// Turns on the hunter. Its template has `canAttack`; every other beast's has `fararHoSktaHai`.
  bool predator;
  std::vector<Habitat> homes;
  /// From the ground to the top of the head, horns aside, and from nose to rump.
  float height;
  float length;
  /// In units a second, as it really moves. Its gaits are made for these.
  float walkSpeed;
  float runSpeed;
};

const AnimalTraits& TraitsOf(Korvel::AnimalName species);
const AnimalTraits& TraitsOf(Bird bird);
/// In the order of their enumerations.
std::vector<Korvel::AnimalName> SpeciesOf(Habitat habitat);
std::vector<Bird> BirdsOf(Habitat habitat);

/// A hunted animal with all its components and 100 health. Instantiate it as a root, inside a `BuildScope` if
/// its fields are to be changed. With `viewAnimal` set it is the intro's preview.
Template AnimalTemplate(Korvel::AnimalName species);
Template BirdTemplate(Bird bird);

/// `Lying` is laid out for a picture, which is best taken from the animal's right.
enum class Stance { Standing, Grazing, Running, Alert, Lying };

/// The best specimen of a species, for trophies, menus and cinematics: it has no wits and no colliders, stays
/// on its parent's layer, and keeps playing its stance on the spot whenever it is active.
Template AnimalModel(Korvel::AnimalName species, Stance stance = Stance::Standing);
/// The same of a bird: it flies on the spot, unless it is `Lying`.
Template BirdModel(Bird bird, Stance stance = Stance::Running);

// For the hub.

std::shared_ptr<Material> XRayBodyMaterial();
std::shared_ptr<Material> XRayOrgansMaterial();

}  // namespace content
