#include "platform/input/TouchPad.h"

#include "platform/input/TouchControls.h"
#include "platform/ui/Canvas.h"

namespace {
/// A swipe over half the screen's width turns about a quarter of the way round.
constexpr float kLookPerDesignUnit = 0.0024f;
}  // namespace

void TouchPad::OnDrag(const PointerEvent& event) {
  TouchControls::AddLook(event.delta / Canvas::ScaleFactor() * kLookPerDesignUnit);
}
