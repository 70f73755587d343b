#include "platform/ui/IndicatorTarget.h"

#include <optional>

#include "platform/animation/Armature.h"
#include "platform/rendering/Camera.h"

std::optional<Vec3> IndicatorTarget::CrownPoint::InWorld() const {
  if (const Armature* bones = armature.Get()) {
    if (!bones->Object().IsActive()) return std::nullopt;
    return bones->WorldPose(bone).Apply(local);
  }
  const SceneObject* object = carrier.Get();
  if (!object || !object->IsActive()) return std::nullopt;
  return object->WorldPose().Apply(local);
}

Vec3 IndicatorTarget::TopOnScreen(const Camera& camera) const {
  const Vec3 fallback = camera.WorldToScreen(Object().Position() + kUp * height);
  std::optional<Vec3> top;
  for (const CrownPoint& point : crown) {
    const auto place = point.InWorld();
    if (!place) continue;
    const Vec3 seen = camera.WorldToScreen(*place);
    // A point behind the eye says nothing about where the figure is drawn.
    if (seen.z > 0 && (!top || seen.y > top->y)) top = seen;
  }
  return top.value_or(fallback);
}
