// What the cameras can see at this moment, worked out from the scene alone.
//
// It lets work that only shows be skipped for what no camera would draw. Since it asks nothing of the
// screen's back end, a run without a window skips just what a run with one does. It takes the view of every
// live camera, so it may see a little more than is drawn, never less.
#pragma once

#include <array>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Layer.h"

class Camera;
class Renderer;

class Sight {
 public:
  /// The cameras as they stand now.
  Sight();

  /// Whether a camera would draw it now, if it is live. It may say yes for one that only comes near the edge
  /// of a view.
  bool Sees(const Renderer& renderer) const;

 private:
  struct View {
    /// Facing inward, each with a normal of length 1.
    std::array<Vec4, 6> planes;
    Vec3 eye;
    LayerMask mask;
    /// How many times farther than usual this camera makes things worth drawing.
    float reach;
  };

  std::vector<View> views_;
};
