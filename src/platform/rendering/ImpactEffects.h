// Shows where a shot lands: a puff on whatever lies in the middle of the main camera's view.
#pragma once

#include <vector>

#include "platform/scene/Template.h"

class ImpactEffects final : public Component {
 public:
  struct Surface {
    Layer layer = kDefaultLayer;
    /// Made with its +Y out of the surface. It removes itself.
    Template effect;
  };

  /// The live one, if the scene has any.
  static Ref<ImpactEffects> Find();

  /// What stops a shot. Of that, only the layers of `surfaces` show anything.
  LayerMask mask = kAllLayers;
  float range = 400;
  std::vector<Surface> surfaces;

  void ShowBulletHit() const;

 protected:
  void OnEnable() override { seat_.Take(*this); }
  void OnDisable() override { seat_.Leave(); }

 private:
  Roster<ImpactEffects>::Seat seat_;
};
