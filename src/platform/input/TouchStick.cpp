#include "platform/input/TouchStick.h"

#include "platform/input/TouchControls.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/UiRect.h"

namespace {

/// A resting thumb must not walk: any deflection at all is full speed.
constexpr float kDeadZone = 0.2f;
/// How far the knob travels, as a share of the stick's width.
constexpr float kReach = 0.35f;

}  // namespace

void TouchStick::OnDrag(const PointerEvent& event) {
  const auto rect = Object().Get<UiRect>();
  const Vec2 offset = (rect->ToLocal(event.position) - rect->Local().Centre()) / (rect->size.x * kReach);
  Deflect(offset / std::max(glm::length(offset), 1.0f));
}

void TouchStick::Deflect(Vec2 deflection) {
  TouchControls::SetStick(glm::length(deflection) > kDeadZone ? deflection : Vec2(0));
  if (knob) knob->SetLocalPosition(Vec3(deflection * Object().Get<UiRect>()->size.x * kReach, 0));
}
