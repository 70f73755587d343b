#include "platform/ui/IndicatorTarget.h"

#include <optional>

#include "platform/rendering/Camera.h"

Vec3 IndicatorTarget::TopOnScreen(const Camera& camera) const {
  const Vec3 fallback = camera.WorldToScreen(Object().Position() + kUp * height);
  std::optional<Vec3> top;
  for (const CrownPoint& point : crown) {
    const SceneObject* carrier = point.carrier.Get();
    if (!carrier || !carrier->IsActive()) continue;
    const Vec3 seen = camera.WorldToScreen(carrier->WorldPose().Apply(point.local));
    // A point behind the eye says nothing about where the figure is drawn.
    if (seen.z > 0 && (!top || seen.y > top->y)) top = seen;
  }
  return top.value_or(fallback);
}
