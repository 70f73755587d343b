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
  // What a metre of it would take up: a share grows with the size, which most skins, out of every view,
  // never need worked out.
  std::optional<float> shareOfAMetre;
  for (const View& view : views_) {
    if (!HasLayer(view.mask, layer)) continue;
    if (const auto distance = view.reach.Reaches(box, renderer.drawDistance))
      shareOfAMetre = std::max(shareOfAMetre.value_or(0), view.reach.Share(1, *distance));
  }
  if (!shareOfAMetre) return std::nullopt;
  return *shareOfAMetre * Length(renderer.mesh->GetBounds().Size() * renderer.Object().WorldPose().scale);
}
