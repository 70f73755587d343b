// Marks its object for the `OffscreenIndicator`, for as long as this component is live.
//
// A marker should stand on the top of what is drawn of the animal, wherever its head is and however near
// the scope brings it. The crown is a handful of points on the figure, each carried by one of its parts, so
// that the top follows the pose; without a crown the marker stands a fixed height over the object.
//
// Whether the player can see the animal at all goes by its body, which may be on the glass while the top of
// its head is not: that is taken to fill the room from each crown point down to the ground it stands on.
#pragma once

#include <optional>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Rect.h"

class Armature;
class Camera;

class IndicatorTarget : public Component {
 public:
  /// A point in the frame of the part that carries it: an object, or else one bone of an armature.
  struct CrownPoint {
    Ref<SceneObject> carrier;
    Vec3 local = kZero;
    Ref<Armature> armature = nullptr;
    int bone = -1;

    /// Null while what carries it is not shown.
    std::optional<Vec3> InWorld() const;
  };

  /// How far above the object's origin the marker points, in world units, when there is no crown.
  float height = 2;
  /// Points on the top of the figure. Those on inactive parts, such as antlers the animal does not wear,
  /// count for nothing.
  std::vector<CrownPoint> crown;

  float GetDistanceFromCamera(Vec3 cameraPosition) const {
    return Distance(cameraPosition, Object().Position());
  }

  /// The figure as that camera sees it, in pixels from the bottom left.
  struct Seen {
    /// In z, the distance ahead.
    Vec3 top;
    /// Round what of the body is ahead of the camera; none when nothing is.
    std::optional<Rect> body;
  };
  Seen OnScreen(const Camera& camera) const;

 protected:
  void OnEnable() override { seat_.Take(*this); }
  void OnDisable() override { seat_.Leave(); }

 private:
  Roster<IndicatorTarget>::Seat seat_;
};
