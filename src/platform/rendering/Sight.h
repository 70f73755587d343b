// What the cameras can see at this moment, worked out from the scene alone.
//
// It lets work that only shows be skipped for what no camera would draw. Since it asks nothing of the
// screen's back end, a run without a window skips just what a run with one does. It puts every live camera's
// reach to the very test that the planner draws by, so it may see a little more than is drawn, never less.
#pragma once

#include <optional>
#include <vector>

#include "platform/rendering/CameraReach.h"
#include "platform/scene/Layer.h"

class Camera;
class Renderer;

class Sight {
 public:
  /// The cameras as they stand now.
  Sight();

  /// None unless a camera would draw it now, if it is live; it may see one that only comes near the edge of
  /// a view. Else the most of a picture's height that its mesh may take up, in the cameras that would draw
  /// it. That is measured from the nearest that its bones can carry it, so it may be more.
  std::optional<float> Share(const Renderer& renderer) const;

 private:
  struct View {
    CameraReach reach;
    LayerMask mask;
  };

  std::vector<View> views_;
};
