// How far a camera's picture takes in the scene: its frustum, and how much farther than usual its zoom lets
// things show. The planner draws just what passes this test, and work that only shows (posing a skin) is
// skipped for what no camera's reach takes in, so the two can never disagree.
#pragma once

#include <optional>

#include "platform/rendering/Frustum.h"

class Camera;
class Renderer;

/// The field of view in radians, kept to what a projection can show.
float OpeningOf(const Camera& camera);
Mat4 ProjectionOf(const Camera& camera);
/// A skinned mesh is placed by its bones, not by its object alone.
bool IsSkinned(const Renderer& renderer);
/// Where the bone that bends a skinned mesh by that rest pose stands; null for a bone it does not have.
std::optional<Pose> BoneInWorld(const Renderer& renderer, int bone);
/// A box round all that the renderer can cover, however its bones are posed.
OrientedBox WorldBounds(const Renderer& renderer);

class CameraReach {
 public:
  explicit CameraReach(const Camera& camera);

  /// How far away `box` is, when it is near enough to be drawn from `drawDistance` away and lies within the
  /// frustum. May say yes for a box that only comes near a corner.
  std::optional<float> Reaches(const OrientedBox& box, float drawDistance) const;
  /// How many times nearer than to the naked eye things look.
  float Magnification() const { return magnification_; }
  /// How much of the picture's height a thing `size` across takes up from `distance` away.
  float Share(float size, float distance) const;

 private:
  Vec3 eye_;
  Frustum frustum_;
  float magnification_;
  /// Half the picture's height, one metre in front of the eye.
  float spread_;
};
