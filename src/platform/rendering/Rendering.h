// Drawing a frame: decides what each camera sees and hands that to the back end.
#pragma once

#include <functional>

class Camera;
class UiDrawList;
struct FramePlan;

/// What a frame costs, UI included.
struct DrawCounts {
  int triangles = 0;
  int drawCalls = 0;
};

namespace Rendering {

/// Fills `list` with the canvases of `camera`, which are drawn right after that camera's view, or for
/// null with the overlay canvases, which are drawn last. It is called only for frames that are drawn.
using UiPainter = std::function<void(const Camera* camera, UiDrawList& list)>;
void SetUiPainter(UiPainter painter);

/// Lets a tool hurry through frames that nobody will see. A capture is drawn all the same.
void SkipFrames(bool skip);

/// Everything that would be drawn now. Works without a window.
FramePlan PlanFrame();
DrawCounts Count();

/// For the engine.
void DrawFrame();

}  // namespace Rendering
