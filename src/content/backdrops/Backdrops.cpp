/*
 * Ties each backdrop scene's name to the function that builds it, so the scene system can call it.
 */
#include "content/backdrops/Backdrops.h"

#include "game/KorvelGameplayKit/Scripts/Names.h"
#include "platform/scene/Scenes.h"

namespace content {

void RegisterBackdrops() {
  // The builders are passed as functions, not called, so registering creates no objects.
  Scenes::Register(Korvel::kMainMenuScene, BuildMenuBackdrop);
  Scenes::Register(Korvel::kCinematicScene, BuildCinematic);
}

}  // namespace content
