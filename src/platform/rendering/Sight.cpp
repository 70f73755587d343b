#include "platform/rendering/Sight.h"

#include <algorithm>

#include "platform/rendering/Camera.h"
#include "platform/rendering/Renderer.h"
#include "platform/scene/SceneObject.h"

Sight::Sight() {
  Roster<Camera>::ForEach([&](const Camera& camera) {
    views_.push_back(View{CameraReach(camera), camera.cullingMask});
  });
}

std::optional<float> Sight::Share(const Renderer& renderer) const {
  if (!renderer.IsLive() || !renderer.mesh) return std::nullopt;
  const Layer layer = renderer.Object().GetLayer();
  const OrientedBox box = WorldBounds(renderer);
  const float size = Length(renderer.mesh->GetBounds().Size() * renderer.Object().WorldPose().scale);
  std::optional<float> share;
  for (const View& view : views_) {
    if (!HasLayer(view.mask, layer)) continue;
    if (const auto distance = view.reach.Reaches(box, renderer.drawDistance))
      share = std::max(share.value_or(0), view.reach.Share(size, *distance));
  }
  return share;
}
