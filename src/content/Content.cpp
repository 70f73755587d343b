/*
 * Sets up collisions and sounds, then registers the scenes; the first scene's builder is handed
 * over as a function and not called here.
 */
#include "content/Content.h"

#include "content/FirstScene.h"
#include "content/Layers.h"
#include "content/backdrops/Backdrops.h"
#include "content/levels/Levels.h"
#include "content/services/Services.h"
#include "content/sounds/Sounds.h"
#include "platform/scene/Scenes.h"

namespace content {

void RegisterContent() {
  SetUpCollisionMatrix();
  PrepareSounds();
  Scenes::Register(std::string(kFirstScene), BuildFirstScene);
  RegisterBackdrops();
  RegisterLevelScenes();
  RegisterAdsExample();
}

}  // namespace content
