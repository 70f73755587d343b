#include "game/KorvelGameplayKit/Utils/ScopeHandle.h"

#include "game/KorvelGameplayKit/Utils/InputControls.h"
#include "platform/core/Strings.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"

namespace {

/// The turn that would take the field of view to nothing, and the magnification that it would add.
constexpr float kFullTurn = 100;
constexpr float kFullMagnification = 10;
constexpr float kDegreesPerNotch = kFullTurn / kFullMagnification;
/// Touching the dial at rest already narrows the widest view by this much.
constexpr float kFirstNarrowing = 1;

}  // namespace

void ScopeHandle::OnFirstFrame() { zoomText->text = "1X"; }

void ScopeHandle::OnHandleDrag() {
  const Vec2 toPointer = Input::PointerPosition() - Vec2(scopeHandle->Position());
  const float angle = Degrees(std::atan2(toPointer.y, toPointer.x));
  if (angle >= scopeHandleMaxAngle && angle <= kRestAngle) TurnTo(angle);
}

void ScopeHandle::TurnByWheel(float notches) {
  TurnTo(std::clamp(angle_ - notches * kDegreesPerNotch, scopeHandleMaxAngle, kRestAngle));
}

void ScopeHandle::TurnTo(float angle) {
  PlaceHandle(angle);
  const float turn = (kRestAngle - angle) / kFullTurn;
  zoomText->text = ShortestText(RoundHalfEven(kFullMagnification * turn + 1, 1)) + "X";
  // Each step takes a tenth of the widest view off it, so the label reads more than the picture grows.
  const auto narrowed = static_cast<float>(RoundHalfEven(turn * maxZoom + kFirstNarrowing, 2));
  currentZoom = std::min(std::max(maxZoom - narrowed, minZoom), maxZoom);
}

void ScopeHandle::PlaceHandle(float angle) {
  angle_ = angle;
  scopeHandle->SetRotation(AngleAxis(angle, kForward));
}

void ScopeHandle::SetZoomMinMax(float min, float max) {
  minZoom = min;
  currentZoom = maxZoom = max;
}

void ScopeHandle::SetZoomMinAndScopeHandleAngle(float min, float maxAngle) {
  minZoom = min;
  scopeHandleMaxAngle = maxAngle;
}

void ScopeHandle::ResetScopeHandle() {
  const std::vector<float>& zoomLevels = InputControls::Instance()->zoomLevels;
  SetZoomMinMax(zoomLevels.back(), zoomLevels.front());
  scopeHandleMaxAngle = kUsualLimit;
  PlaceHandle(kRestAngle);
  zoomText->text = "1X";
}
