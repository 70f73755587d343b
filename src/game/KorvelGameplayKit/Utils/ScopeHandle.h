// The HUD's zoom dial. The handle's angle sets the magnification label and the field of view of a scope.
//
// Angles are degrees in the screen's plane: 0 points right, and turning clockwise, to lower angles, zooms in.
#pragma once

#include "platform/scene/SceneObject.h"

class Text;

class ScopeHandle : public Component {
 public:
  /// 1X.
  static constexpr float kRestAngle = 24.162f;
  /// 4X.
  static constexpr float kSniperLimit = -5.837218f;
  /// 8X.
  static constexpr float kUsualLimit = -46.2f;

  /// The part that turns, about its own position.
  Ref<SceneObject> scopeHandle;
  Ref<Text> zoomText;
  /// The lowest angle that the handle may take.
  float scopeHandleMaxAngle = -65.406f;

  /// The field of view in degrees.
  float CurrentZoom() const { return currentZoom; }
  void SetCurrentZoom(float zoom) { currentZoom = zoom; }

  /// Points the handle at the pointer, if that lies within the dial's arc.
  void OnHandleDrag();
  /// One step of magnification for each notch of the mouse wheel, as far as the dial goes.
  void TurnByWheel(float notches);

  void SetZoomMinMax(float min, float max);
  void SetZoomMinAndScopeHandleAngle(float min, float maxAngle);
  void ResetScopeHandle();

 protected:
  void OnFirstFrame() override;

 private:
  void TurnTo(float angle);
  void PlaceHandle(float angle);

  float currentZoom = 0;
  float minZoom = 0;
  float maxZoom = 0;
  float angle_ = kRestAngle;
};
