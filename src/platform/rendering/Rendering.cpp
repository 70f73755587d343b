/*
 * Builds a FramePlan from the cameras and hands it to the device, or adds up its cost. PlanFrame
 * lets the video players paint first, then plans the overlay and the cameras from the last drawn
 * to the first, and finally puts the views back in drawing order. DrawFrame and Count both go
 * through it, so what is counted is what would be drawn.
 */
#include "platform/rendering/Rendering.h"

#include "platform/application/Application.h"
#include "platform/core/Backend.h"
#include "platform/rendering/Quality.h"
#include "platform/rendering/RenderBackend.h"
#include "platform/rendering/VideoPlayer.h"
#include "platform/rendering/ViewPlanner.h"
#include "platform/time/Time.h"

namespace {

ClassWide<Rendering::UiPainter> uiPainter;
ClassWide<bool> skipping{false};

/// The cameras that leave a trace, in the order they draw.
std::vector<const Camera*> CamerasToDraw() {
  std::vector<const Camera*> cameras;
  Roster<Camera>::ForEach([&](const Camera& camera) { cameras.push_back(&camera); });
  // False sorts before true, so cameras with a target texture draw first and their pictures are
  // ready for the screen. Equal depths keep the roster's order.
  std::ranges::stable_sort(
      cameras, {}, [](const Camera* camera) { return std::pair(!camera->targetTexture, camera->depth); });

  const auto firstOnScreen =
      std::ranges::find_if(cameras, [](auto* camera) { return !camera->targetTexture; });
  auto lastToClear = firstOnScreen;
  for (auto camera = firstOnScreen; camera != cameras.end(); ++camera) {
    if ((*camera)->clearMode != ClearMode::DepthOnly) lastToClear = camera;
  }
  // With screen cameras that clear Sky, DepthOnly, Sky, DepthOnly, the first two are painted over
  // by the third and go. If none clears more than depth, all stay.
  cameras.erase(firstOnScreen, lastToClear);
  return cameras;
}

void AddUi(DrawCounts& counts, const UiDrawList& ui) {
  counts.triangles += static_cast<int>(ui.Vertices().size() / 3);
  counts.drawCalls += static_cast<int>(ui.Batches().size());
}

}  // namespace

void Rendering::SetUiPainter(UiPainter painter) { *uiPainter = std::move(painter); }

void Rendering::SkipFrames(bool skip) { *skipping = skip; }

FramePlan Rendering::PlanFrame() {
  Roster<VideoPlayer>::ForEach([](VideoPlayer& player) { player.PaintFrame(); });

  FramePlan frame{Screen::Size(), Quality::Level() == QualityLevel::High,
                  static_cast<float>(Time::SinceSceneLoad())};
  if (*uiPainter) (*uiPainter)(nullptr, frame.overlay);
  // From the top down, so that a scene behind an opaque screen is not even planned.
  bool hidden = frame.overlay.hidesAllBelow;
  const std::vector<const Camera*> cameras = CamerasToDraw();
  for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
    if (hidden && !(*camera)->targetTexture) continue;
    PlannedView& view = frame.views.emplace_back(ViewPlanner::Plan(**camera));
    if (*uiPainter) (*uiPainter)(*camera, view.ui);
    // Texture cameras are visited last here, so UI that fills one of them cannot hide a screen
    // view.
    hidden |= view.ui.hidesAllBelow;
  }
  std::ranges::reverse(frame.views);
  return frame;
}

DrawCounts Rendering::Count() {
  const FramePlan frame = PlanFrame();
  DrawCounts counts;
  for (const PlannedView& view : frame.views) {
    if (view.clearMode == ClearMode::Sky) {
      counts.triangles += PlannedView::kSkyRows * PlannedView::kSkyColumns * 2;
      ++counts.drawCalls;
    }
    for (const auto* meshes : {&view.opaque, &view.shadows, &view.casters, &view.blended}) {
      for (const PlannedMesh& planned : *meshes) counts.triangles += planned.mesh->TriangleCount();
      counts.drawCalls += static_cast<int>(meshes->size());
    }
    for (const PlannedParticles& particles : view.particles) {
      counts.triangles += static_cast<int>(particles.vertices.size() / 3);
      ++counts.drawCalls;
    }
    AddUi(counts, view.ui);
  }
  AddUi(counts, frame.overlay);
  return counts;
}

void Rendering::DrawFrame() {
  RenderBackend* device = Backend<RenderBackend>::Find();
  // The tests come before the plan, as planning also paints the video frames.
  if (device && device->HasScreen() && !*skipping) device->Draw(PlanFrame());
}
