#include "content/Content.h"

#include "content/Layers.h"
#include "content/sounds/Sounds.h"

namespace content {

void RegisterContent() {
  SetUpCollisionMatrix();
  PrepareSounds();
}

}  // namespace content
