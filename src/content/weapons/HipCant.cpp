#include "content/weapons/HipCant.h"

#include "game/weapons/WeaponController.h"

namespace content {

void HipCant::OnFrame() {
  // Only the way across counts: a shot jolts the weapon backward, and must not turn it off its mark.
  const float atHip = weapon->Object().LocalPosition().x / weapon->normalposition.x;
  Object().SetLocalEuler(cant * Clamp01(atHip));
}

}  // namespace content
