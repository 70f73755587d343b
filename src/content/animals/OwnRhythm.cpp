/*
 * Seeds one random phase from the spot where the animal stands and gives it to its idle, graze,
 * walk and run clips.
 */
#include "content/animals/OwnRhythm.h"

#include <bit>

#include "content/animals/Creature.h"
#include "platform/animation/Animation.h"
#include "platform/core/Random.h"
#include "platform/scene/SceneObject.h"

namespace content::animals {

void OwnRhythm::OnFirstFrame() {
  const Vec3 place = Object().Position();
  // Taking the float's bits keeps fractions: 1.2 and 1.4 give different seeds, where rounding down
  // would merge them.
  const float phase = Rng(std::bit_cast<uint32_t>(place.x + 3 * place.z)).Value();
  for (const Motion motion : {Motion::Idle, Motion::Graze, Motion::Walk, Motion::Run}) {
    Object().Get<Animation>()->SetPhase(ClipName(motion), phase);
  }
}

}  // namespace content::animals
