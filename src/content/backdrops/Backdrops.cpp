#include "content/backdrops/Backdrops.h"

#include "platform/scene/Scenes.h"

namespace content {

void RegisterBackdrops() {
  Scenes::Register("MainMenu", BuildMenuBackdrop);
  Scenes::Register("Starting_Cinematic", BuildCinematic);
}

}  // namespace content
