/*
 * Fits canvases to the screen and sorts them for drawing. Enabling one seats it in the roster that
 * `InDrawingOrder` walks, sets the UI painter and lays the canvas out afresh.
 */
#include "platform/ui/Canvas.h"

#include <limits>

#include "platform/application/Application.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/Rendering.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiRect.h"

float Canvas::ScaleFactor() {
  const Vec2 fit = Screen::Size() / kDesignSize;
  // The smaller ratio lets the whole design fit: 1920x1440 gives min(1.5, 2) = 1.5, and `Size` is
  // then 1280x960.
  return std::min(fit.x, fit.y);
}

Vec2 Canvas::Size() { return Screen::Size() / ScaleFactor(); }

Camera* Canvas::DrawingCamera() const {
  const bool hasCamera = renderMode == RenderMode::Camera && worldCamera && worldCamera->IsLive();
  return hasCamera ? worldCamera.Get() : nullptr;
}

std::vector<Canvas*> Canvas::InDrawingOrder() {
  std::vector<Canvas*> canvases;
  Roster<Canvas>::ForEach([&](Canvas& canvas) { canvases.push_back(&canvas); });
  std::ranges::stable_sort(canvases, {}, [](const Canvas* canvas) {
    const Camera* camera = canvas->DrawingCamera();
    // Overlays count as deepest and so come last. Equal depths go by `sortingOrder`, and full ties
    // keep the roster's order because the sort is stable.
    return std::pair(camera ? camera->depth : std::numeric_limits<float>::max(), canvas->sortingOrder);
  });
  return canvases;
}

void Canvas::Layout() {
  const Ref<SceneObject> parent = Object().Parent();
  const float inherited = parent ? parent->WorldPose().scale.x : 1;
  // Cancels the parent's scale, so that a nested canvas is not scaled twice: under a parent at
  // 1.5, a factor of 1.5 becomes a local scale of 1.
  Object().SetLocalScale(Vec3(ScaleFactor() / inherited));
  Object().SetPosition({Screen::Size() * 0.5f, 0});
  UiRect::LayoutChildren(Object());
}

void Canvas::OnEnable() {
  seat_.Take(*this);
  Rendering::SetUiPainter(Ui::Paint);
  Layout();
}
