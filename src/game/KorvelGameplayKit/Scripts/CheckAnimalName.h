// Marks an object of a set piece with the species that it shows.
#pragma once

#include "game/KorvelGameplayKit/Scripts/Enemy/AnimalName.h"
#include "platform/scene/Component.h"

namespace Korvel {

class CheckAnimalName : public Component {
 public:
  AnimalName animalName = AnimalName::AXIS_DEER;
};

}  // namespace Korvel
