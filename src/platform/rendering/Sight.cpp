#include "platform/rendering/Sight.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "platform/rendering/Camera.h"
#include "platform/rendering/Renderer.h"
#include "platform/scene/SceneObject.h"

namespace {

// These follow the planner's own tests, with a ball round each of its boxes, so that whatever it would
// draw is seen here too.

constexpr float kNakedEyeFov = 65;
const float kCubeCorner = std::sqrt(3.0f);

float OpeningOf(const Camera& camera) { return Radians(std::clamp(camera.fieldOfView, 1.0f, 179.0f)); }

struct Ball {
  Vec3 center;
  float radius;
};

Ball WorldBall(const Renderer& renderer) {
  const Bounds& local = renderer.mesh->GetBounds();
  const Pose& pose = renderer.Object().WorldPose();
  const float half = Length(local.Size() * 0.5f * pose.scale);
  const bool skinned = !renderer.mesh->restPoses.empty() && !renderer.bones.empty();
  // Bones can carry a vertex about as far as the whole body is long: the planner gives a skinned mesh a
  // cube twice its half diagonal each way.
  return {pose.Apply(local.Center()), skinned ? 2 * half * kCubeCorner : half};
}

}  // namespace

Sight::Sight() {
  Roster<Camera>::ForEach([&](const Camera& camera) {
    const Pose eye{camera.Object().Position(), camera.Object().Rotation()};
    const Vec2 size = camera.ViewSize();
    const Mat4 projection =
        glm::perspectiveLH_NO(OpeningOf(camera), size.x / size.y, camera.nearClip, camera.farClip);
    const float reach = std::tan(Radians(kNakedEyeFov) / 2) / std::tan(OpeningOf(camera) / 2);
    const Mat4 clip = projection * glm::inverse(eye.Matrix());
    const auto row = [&](int i) { return Vec4(clip[0][i], clip[1][i], clip[2][i], clip[3][i]); };
    View& view = views_.emplace_back(View{{}, eye.position, camera.cullingMask, std::max(reach, 1.0f)});
    for (int axis = 0; axis < 3; ++axis) {
      view.planes[2 * axis] = row(3) + row(axis);
      view.planes[2 * axis + 1] = row(3) - row(axis);
    }
    for (Vec4& plane : view.planes) plane /= Length(Vec3(plane));
  });
}

bool Sight::Sees(const Renderer& renderer) const {
  if (!renderer.IsLive() || !renderer.mesh) return false;
  const Layer layer = renderer.Object().GetLayer();
  const Ball ball = WorldBall(renderer);
  return std::ranges::any_of(views_, [&](const View& view) {
    return HasLayer(view.mask, layer) &&
           Distance(ball.center, view.eye) - ball.radius <= renderer.drawDistance * view.reach &&
           std::ranges::all_of(view.planes, [&](Vec4 plane) {
             return glm::dot(plane, Vec4(ball.center, 1)) >= -ball.radius;
           });
  });
}
