/*
 * Samples the ground ahead, behind and to both sides of the parent, then sets the model's local
 * height and tilt to match.
 */
#include "content/animals/SlopeFollower.h"

#include "platform/rendering/Environment.h"
#include "platform/scene/SceneObject.h"

namespace content::animals {
namespace {

/// An animal farther than this from the ground is on something else, or falling.
constexpr float kOnGround = 0.6f;

}  // namespace

void SlopeFollower::OnFrame() {
  const SceneObject& parent = *Object().Parent();
  if (parent.PoseVersion() == followed_) return;
  const Environment* environment = Environment::Current();
  if (!environment || !environment->groundHeight) return;
  // Stored only once there is ground to ask, so an animal without any tries again next frame.
  followed_ = parent.PoseVersion();

  const auto groundAt = [&](float right, float ahead) {
    Vec3 point = parent.WorldPose().Apply({right, 0, ahead});
    point.y = environment->groundHeight(point.x, point.z);
    return parent.WorldPose().Unapply(point);
  };
  const Vec3 front = groundAt(0, reach_.y), rear = groundAt(0, -reach_.y);
  const float level = (front.y + rear.y) / 2;
  // The model keeps its last tilt in this case.
  if (std::abs(level) > kOnGround) return;

  // On flat ground, forward crossed with right gives straight up.
  const Vec3 across = groundAt(reach_.x, 0) - groundAt(-reach_.x, 0);
  Object().SetLocalPose(
      {kUp * level, LookRotation(front - rear, glm::cross(front - rear, across)), Object().LocalScale()});
}

}  // namespace content::animals
