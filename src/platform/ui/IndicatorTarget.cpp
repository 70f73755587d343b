/*
 * Finds where a figure's top and body appear on a camera's screen. Each crown point is carried
 * into the world by its bone or object and projected; the highest one on the screen is the top,
 * and the box round them all is the body.
 */
#include "platform/ui/IndicatorTarget.h"

#include <optional>

#include "platform/animation/Armature.h"
#include "platform/rendering/Camera.h"

std::optional<Vec3> IndicatorTarget::CrownPoint::InWorld() const {
  // An armature takes precedence, and `carrier` is then not looked at.
  if (const Armature* bones = armature.Get()) {
    if (!bones->Object().IsActive()) return std::nullopt;
    return bones->WorldPose(bone).Apply(local);
  }
  const SceneObject* object = carrier.Get();
  if (!object || !object->IsActive()) return std::nullopt;
  return object->WorldPose().Apply(local);
}

IndicatorTarget::Seen IndicatorTarget::OnScreen(const Camera& camera) const {
  const Vec3 feet = Object().Position();
  std::optional<Vec3> top;
  std::optional<Rect> body;
  // A point behind the eye says nothing about where the figure is drawn.
  const auto take = [&](Vec3 point) -> std::optional<Vec3> {
    const Vec3 seen = camera.WorldToScreen(point);
    if (seen.z <= 0) return std::nullopt;
    const Rect dot{Vec2(seen), Vec2(seen)};
    body = body ? body->Union(dot) : dot;
    return seen;
  };
  for (const CrownPoint& point : crown) {
    const auto place = point.InWorld();
    if (!place) continue;
    // The ground under the point widens the body, but its result is dropped because it is no
    // candidate for the top.
    take({place->x, feet.y, place->z});
    const auto seen = take(*place);
    if (seen && (!top || seen->y > top->y)) top = seen;
  }
  // Ground points may be ahead of the camera when no crown point is, so the box can already hold
  // something and is started over.
  if (!top) {
    // Without a crown, the body is the height that the marker stands at.
    body.reset();
    take(feet);
    take(feet + kUp * height);
  }
  // The fallback top is projected even from behind the camera, so its z can be 0 or less.
  return {top.value_or(camera.WorldToScreen(feet + kUp * height)), body};
}
