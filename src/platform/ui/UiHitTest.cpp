/*
 * Works out which elements stop a pointer and which texts are showing. `FindStops` walks the
 * canvases in drawing order and lists the pointer-stopping elements from bottom to top, each with
 * its visible area. `ElementAt` and `PressableControls` both search that list from its end, so
 * they agree on what covers what.
 */
#include <optional>

#include "platform/application/Application.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiRect.h"

namespace {

/// An element at which pointers stop.
struct Stop {
  // Borrowed from the scene, so a list of stops is only good while the scene is left alone; it is
  // built afresh for each query.
  const UiRect* rect;
  /// On the screen, less what is clipped away.
  Rect area;
  // An unusable element still stops the pointer, so a disabled button shields what lies behind it.
  bool usable;
};

/// Visits what belongs to one canvas, in drawing order, with the clip that holds for it.
template <class Visit>
void WalkElements(SceneObject& object, Rect clip, Visit&& visit) {
  const UiRect* rect = object.Get<UiRect>().Get();
  if (rect) visit(*rect, clip);
  // Narrowed only after the visit, so the element itself is not cut by its own clipping. `clip` is
  // a copy, and siblings of this element keep theirs.
  if (rect && rect->clipsChildren) clip = clip.Intersection(rect->OnScreen());
  for (int i = 0; i < object.ChildCount(); ++i) {
    SceneObject& child = object.Child(i);
    // A nested canvas is left out because its elements belong to that canvas's own walk; visiting
    // them here would list them twice.
    if (child.IsActiveSelf() && !child.Get<Canvas>()) WalkElements(child, clip, visit);
  }
}

/// From the bottom to the top.
std::vector<Stop> FindStops() {
  std::vector<Stop> stops;
  for (const Canvas* canvas : Canvas::InDrawingOrder()) {
    // While the app is paused only service overlays take pointers, so the game's own controls are
    // out of reach.
    if (!canvas->raycaster || (Application::IsPaused() && !canvas->isServiceOverlay)) continue;
    WalkElements(canvas->Object(), {{0, 0}, Screen::Size()}, [&](const UiRect& rect, const Rect& clip) {
      bool stopsPointers = rect.blocksPointer;
      bool usable = false;
      for (int i = 0; i < rect.Object().ComponentCount(); ++i) {
        if (const auto* handler = dynamic_cast<const PointerHandler*>(&rect.Object().ComponentAt(i))) {
          stopsPointers = true;
          // One live and usable handler is enough. A handler that is neither still makes the
          // element a stop.
          usable |= handler->IsLive() && handler->IsUsable();
        }
      }
      if (!stopsPointers) return;
      if (const Rect area = rect.OnScreen().Intersection(clip); !area.IsEmpty()) {
        stops.push_back({&rect, area, usable});
      }
    });
  }
  return stops;
}

const Stop* TopmostAt(const std::vector<Stop>& stops, Vec2 position) {
  const auto found = std::find_if(stops.rbegin(), stops.rend(), [&](const Stop& stop) {
    // `area` is an upright box, which is larger than a turned element. The second test takes the
    // point into the element's own frame and rejects the box's empty corners.
    return stop.area.Contains(position) && stop.rect->Local().Contains(stop.rect->ToLocal(position));
  });
  return found == stops.rend() ? nullptr : &*found;
}

/// Somewhere that a press would reach `stop`: its middle, if that is free.
std::optional<Vec2> FindOpening(const std::vector<Stop>& stops, const Stop& stop) {
  constexpr float kSamples[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
  if (!stop.usable) return std::nullopt;
  // Tries up to 25 points, row by row from the middle one: (0.5, 0.5), then (0.3, 0.5), and so on.
  // If a dialog covers the middle of a button but not its left part, the second point may be the
  // answer.
  for (const float y : kSamples) {
    for (const float x : kSamples) {
      // Comparing addresses works because `stop` is an entry of this same `stops`, which is not
      // changed meanwhile.
      if (const Vec2 position = stop.area.At({x, y}); TopmostAt(stops, position) == &stop) return position;
    }
  }
  return std::nullopt;
}

}  // namespace

std::vector<Ui::Control> Ui::PressableControls(const std::function<bool(const SceneObject&)>& wanted) {
  std::vector<Control> controls;
  const std::vector<Stop> stops = FindStops();
  for (const Stop& stop : stops) {
    if (wanted && !wanted(stop.rect->Object())) continue;
    if (const auto position = FindOpening(stops, stop)) {
      controls.push_back({stop.rect->Object(), stop.rect->Object().Name(), *position, stop.area});
    }
  }
  return controls;
}

Ref<SceneObject> Ui::ElementAt(Vec2 position) {
  const std::vector<Stop> stops = FindStops();
  const Stop* stop = TopmostAt(stops, position);
  return stop ? &stop->rect->Object() : nullptr;
}

std::vector<std::string> Ui::ShownTexts() {
  std::vector<std::string> texts;
  for (const Canvas* canvas : Canvas::InDrawingOrder()) {
    WalkElements(canvas->Object(), {{0, 0}, Screen::Size()}, [&](const UiRect& rect, const Rect& clip) {
      const Ref<Text> label = rect.Object().Get<Text>();
      // Unlike the pointer queries, this leaves out neither paused canvases nor those without a
      // raycaster.
      if (label && label->IsLive() && !label->text.empty() && rect.OnScreen().Overlaps(clip)) {
        texts.push_back(label->text);
      }
    });
  }
  return texts;
}
