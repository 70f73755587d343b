/*
 * Draws the canvases of one camera by walking their objects depth first, parents before children,
 * so that children land on top. Clip, tint and a button's swell are passed down by value in
 * `Inherited`, and `Prepare` sets them on the shared brush before each graphic. The brush reaches
 * the draw list only once every canvas has been walked, which lets quads of different canvases
 * share a batch.
 */
#include "platform/application/Application.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiBrush.h"
#include "platform/ui/UiRect.h"

namespace {

/// What an element takes over from its ancestors.
struct Inherited {
  Rect clip;
  Color tint = kWhite;
  /// A button swells and shrinks in the picture alone: its object stays as the game left it.
  Vec2 swellCentre{0, 0};
  float swell = 1;
};

class TreePainter {
 public:
  explicit TreePainter(UiBrush& brush) : brush_(brush) {
    const bool hovers = !Input::IsMouseCaptured() && !Input::IsTouchInUse();
    // Looked up once for the whole painting. It stays null under touch or a captured mouse, so no
    // button then counts as hovered.
    if (hovers) hovered_ = Ui::ElementAt(Input::PointerPosition()).Get();
  }

  void Paint(SceneObject& object, Inherited state) {
    const UiRect* rect = object.Get<UiRect>().Get();
    if (const auto button = object.Get<Button>(); rect && button && button->IsLive()) {
      const Button::Look look = button->NextLook(&object == hovered_);
      // The tint multiplies with what came from above, but centre and scale replace it: a button
      // inside another swells by its own look alone.
      state = {state.clip, state.tint * look.tint, rect->OnScreen().Centre(), look.scale};
    }
    for (int i = 0; i < object.ComponentCount(); ++i) {
      auto* graphic = dynamic_cast<Graphic*>(&object.ComponentAt(i));
      if (!graphic || !graphic->IsLive()) continue;
      Prepare(object.WorldPose(), state);
      graphic->Draw(brush_, rect ? rect->Local() : Rect{});
    }
    // Comes after the object's own graphics, so only its descendants are clipped.
    if (rect && rect->clipsChildren) state.clip = state.clip.Intersection(rect->OnScreen());
    for (int i = 0; i < object.ChildCount(); ++i) {
      SceneObject& child = object.Child(i);
      if (child.IsActiveSelf() && !child.Get<Canvas>()) Paint(child, state);
    }
  }

 private:
  void Prepare(const Pose& pose, const Inherited& state) {
    brush_.clip = state.clip;
    brush_.tint = state.tint;
    // Moves the pivot away from the centre of the swell and stretches both axes alike. With the
    // centre at x = 100, a child at 140 and a swell of 1.1, the child is drawn at 144 and 1.1
    // times as large.
    brush_.SetFrame({state.swellCentre + (Vec2(pose.position) - state.swellCentre) * state.swell,
                     pose.rotation * kRight * pose.scale.x * state.swell,
                     pose.rotation * kUp * pose.scale.y * state.swell});
  }

  UiBrush& brush_;
  const SceneObject* hovered_ = nullptr;
};

}  // namespace

void Ui::Paint(const Camera* camera, UiDrawList& list) {
  std::vector<Canvas*> canvases = Canvas::InDrawingOrder();
  std::erase_if(canvases, [&](const Canvas* canvas) { return canvas->DrawingCamera() != camera; });
  // Returns before the list is touched, so a camera without canvases leaves it as it was.
  if (canvases.empty()) return;
  UiBrush brush;
  TreePainter painter(brush);
  for (const Canvas* canvas : canvases) painter.Paint(canvas->Object(), {{{0, 0}, Screen::Size()}});
  brush.WriteTo(list);
}
