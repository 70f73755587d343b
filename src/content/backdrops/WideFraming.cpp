#include "content/backdrops/WideFraming.h"

#include "platform/application/Application.h"
#include "platform/rendering/Camera.h"
#include "platform/scene/SceneObject.h"

namespace content {

void WideFraming::Frame() {
  const Vec2 screen = Screen::Size();
  const float aspect = screen.x / screen.y;
  const float halfHeight = std::tan(Radians(fieldOfView_ / 2));
  // A wider screen keeps the framed height and shows more at the sides, as any camera does.
  const float widened = halfHeight * std::max(kFramedAspect / aspect, 1.0f);
  Object().Get<Camera>()->fieldOfView = 2 * Degrees(std::atan(widened));
}

}  // namespace content
