// A crossbow with a sight that follows the scope dial.
#pragma once

#include "game/weapons/ArrowWeapon.h"

class crossbow : public ArrowWeapon {
 public:
  crossbow() : ArrowWeapon(/*zoomsByDial=*/true) {}
};
