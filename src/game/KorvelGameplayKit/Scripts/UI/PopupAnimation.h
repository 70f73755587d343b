// Makes its object swell and settle each time it is shown; a floating label then drifts off and hides.
#pragma once

#include "platform/scene/SceneObject.h"

namespace Korvel {

class PopupAnimation : public Component {
 public:
  /// How much it swells, as a part of its size.
  float scalePerc = 0.25f;
  bool animateOnEnable = true;
  /// Scale gained in a second.
  float animSpeed = 1;
  bool hideAfterAnim = false;
  bool move = false;
  float moveSpeed = 1;
  float moveTime = 2;
  Vec2 moveDirection{0, 1};

  Sequence DoPopupAnim();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetScale(float scale) { Object().SetLocalScale({scale, scale, 1}); }

  float normalScale = 1;
  float maxScale = 1;
  Vec3 initPosition = kZero;
};

}  // namespace Korvel
