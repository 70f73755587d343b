// Keeps a scene's framing on a screen narrower than the one it was composed for. A camera's field of view
// is vertical, so at 4:3 a picture framed at 16:9 loses its sides; this opens the view upward and downward
// instead, until the sides are back.
#pragma once

#include "platform/scene/Component.h"

namespace content {

class WideFraming : public Component {
 public:
  /// The vertical field of view that the picture was framed with, on a screen of `kFramedAspect`.
  explicit WideFraming(float fieldOfView) : fieldOfView_(fieldOfView) {}

  static constexpr float kFramedAspect = 16.0f / 9;

 protected:
  void OnEnable() override { Frame(); }
  void OnFrame() override { Frame(); }

 private:
  void Frame();

  float fieldOfView_;
};

}  // namespace content
