/*
 * Paints a picture from the first view's atmosphere alone, or from a default one when the frame
 * has no views.
 */
#include "backends/headless/NullRenderBackend.h"

#include "platform/rendering/FramePlan.h"

Bitmap NullRenderBackend::Capture(const FramePlan& frame) {
  const Atmosphere air = frame.views.empty() ? Atmosphere{} : frame.views.front().atmosphere;
  Bitmap picture(static_cast<int>(frame.screenSize.x), static_cast<int>(frame.screenSize.y));
  for (int y = 0; y < picture.height; ++y) {
    // Row 0 is the zenith's colour; row 300 of 600 is the even mix.
    std::fill_n(&picture.At(0, y), picture.width,
                ToRgba8(Lerp(air.zenith, air.horizon, y / frame.screenSize.y)));
  }
  return picture;
}
