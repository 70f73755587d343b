#include "platform/rendering/Sight.h"

#include "platform/rendering/Camera.h"
#include "platform/rendering/Renderer.h"
#include "platform/scene/SceneObject.h"

Sight::Sight() {
  Roster<Camera>::ForEach([&](const Camera& camera) {
    views_.push_back(View{CameraReach(camera), camera.cullingMask});
  });
}

bool Sight::Sees(const Renderer& renderer) const {
  if (!renderer.IsLive() || !renderer.mesh) return false;
  const Layer layer = renderer.Object().GetLayer();
  const OrientedBox box = WorldBounds(renderer);
  return std::ranges::any_of(views_, [&](const View& view) {
    return HasLayer(view.mask, layer) && view.reach.Reaches(box, renderer.drawDistance);
  });
}
