/*
 * Turns the state of the pointers into down, drag, up, click and wheel calls on the handlers of
 * scene objects. Each press is kept in `presses` from one frame to the next: `RunEvents` first
 * follows the old ones and drops those that are over, then opens new ones. A press that starts on
 * a button inside a list can pass to the list once it has moved far enough.
 */
#include "platform/application/Application.h"
#include "platform/core/Guard.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/Ui.h"

namespace {

using Handlers = std::vector<Ref<PointerHandler>>;

/// How far a press on a button may wander, in design units, before it scrolls the list around it.
constexpr float kDragThreshold = 12;

struct Press {
  /// Where the pointer last was.
  PointerEvent event;
  Vec2 start;
  // What the press belongs to now; `Drag` may change it from the button to the list around it.
  Ref<SceneObject> object;
  /// Those that were told of the down.
  Handlers handlers;
  // Cleared when a list takes the press over, so that letting go after scrolling does not click.
  bool mayClick = true;
  bool madeWhilePaused = Application::IsPaused();
};

ClassWide<std::vector<Press>> presses;
ClassWide<Vec2> laidOutFor{Vec2(0)};

// Asked anew for drags and clicks, because a handler may have stopped being live since the down.
Handlers LiveHandlers(const SceneObject& object, bool onlyDraggers = false) {
  Handlers handlers;
  for (int i = 0; i < object.ComponentCount(); ++i) {
    auto* handler = dynamic_cast<PointerHandler*>(&object.ComponentAt(i));
    if (handler && handler->IsLive() && (!onlyDraggers || handler->TakesDrags())) handlers.push_back(handler);
  }
  return handlers;
}

/// The object itself or its nearest ancestor that takes drags.
Ref<SceneObject> FindDragger(Ref<SceneObject> object) {
  while (object && LiveHandlers(*object, true).empty()) object = object->Parent();
  return object;
}

template <class Method, class Argument>
void Tell(const Handlers& handlers, Method method, const Argument& argument) {
  // An earlier handler may have destroyed a later one, so each reference is checked just before
  // its call.
  for (const Ref<PointerHandler>& handler : handlers) {
    if (handler) Guard(handler.Get(), "a pointer event", [&] { ((*handler).*method)(argument); });
  }
}

void Begin(Press& press, SceneObject& object) {
  press.object = object;
  press.handlers = LiveHandlers(object);
  Tell(press.handlers, &PointerHandler::OnPointerDown, press.event);
}

void Drag(Press& press) {
  const Ref<SceneObject> dragger = FindDragger(press.object);
  if (!dragger) return;
  // Pressed on the dragger itself, a drag starts with the first movement. Pressed on something
  // inside it, the pointer must first get 12 design units from `start`, 24 pixels at a scale of 2.
  // Then the old handlers get their up and the dragger gets a down before its first drag; from the
  // next movement on, the two objects are the same and this step is skipped.
  if (dragger != press.object) {
    if (glm::distance(press.start, press.event.position) < kDragThreshold * Canvas::ScaleFactor()) return;
    Tell(press.handlers, &PointerHandler::OnPointerUp, press.event);
    press.mayClick = false;
    Begin(press, *dragger);
  }
  Tell(LiveHandlers(*dragger, true), &PointerHandler::OnDrag, press.event);
}

/// False once the press is over.
bool Follow(Press& press) {
  const auto& pointers = Input::Pointers();
  const auto pointer = std::ranges::find(pointers, press.event.pointerId, &Pointer::id);
  // The mouse was captured, or an ad came between the finger and the game.
  const bool lost = pointer == pointers.end() || press.madeWhilePaused != Application::IsPaused();
  if (!lost) {
    // The delta is worked out from the old position before the event is replaced.
    press.event = {pointer->id, pointer->position, pointer->position - press.event.position};
    if (press.event.delta != Vec2(0)) Drag(press);
    // A pointer that is held but newly pressed has been let go and put down again within the
    // frame, so the old press ends here and `RunEvents` opens another.
    if (pointer->held && !pointer->pressed) return true;
  }
  // The up is sent for a lost press too, so that no handler is left waiting for it; the click
  // needs a real release over the same object.
  Tell(press.handlers, &PointerHandler::OnPointerUp, press.event);
  if (!lost && press.mayClick && press.object && Ui::ElementAt(press.event.position) == press.object) {
    Tell(LiveHandlers(*press.object), &PointerHandler::OnPointerClick, press.event);
  }
  return false;
}

void FollowScreenSize() {
  if (*laidOutFor == Screen::Size()) return;
  *laidOutFor = Screen::Size();
  Roster<Canvas>::ForEach([](Canvas& canvas) { canvas.Layout(); });
}

}  // namespace

void Ui::RunEvents() {
  FollowScreenSize();
  // `erase` gives the iterator after the removed press, so the loop must not step on by itself in
  // that case.
  for (auto press = presses->begin(); press != presses->end();) {
    press = Follow(*press) ? press + 1 : presses->erase(press);
  }
  // Walks a copy of the pointers, so nothing that a handler does can change the list under the
  // loop.
  for (const Pointer& pointer : std::vector(Input::Pointers())) {
    if (const auto object = pointer.pressed ? ElementAt(pointer.position) : nullptr) {
      Begin(presses->emplace_back(Press{{pointer.id, pointer.position}, pointer.position}), *object);
    }
  }
  if (Input::Wheel() != 0 && !Input::IsMouseCaptured()) {
    if (const auto scroller = FindDragger(ElementAt(Input::PointerPosition()))) {
      Tell(LiveHandlers(*scroller, true), &PointerHandler::OnWheel, Input::Wheel());
    }
  }
}
