// Tilts a model to the ground under its parent, so that all four feet stand on a hillside and a body lies
// along it.
#pragma once

#include "platform/scene/Component.h"

namespace content::animals {

class SlopeFollower : public Component {
 public:
  /// How far to the side and ahead of the parent's origin the ground is felt.
  explicit SlopeFollower(Vec2 reach) : reach_(reach) {}

 protected:
  void OnFrame() override;

 private:
  Vec2 reach_;
  /// The parent's pose when the ground was last felt.
  uint32_t followed_ = 0;
};

}  // namespace content::animals
