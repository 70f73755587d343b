/*
 * Converts the banners' design sizes to screen pixels at the canvas's current scale, so the result
 * holds until the screen changes.
 */
#include "content/ui/Theme.h"

#include "platform/application/Application.h"
#include "platform/ui/Canvas.h"

namespace content::theme {

Rect BannerArea() {
  const Vec2 size = kBannerSize * Canvas::ScaleFactor();
  const Vec2 corner{(Screen::Size().x - size.x) / 2, 0};
  return {corner, corner + size};
}

Rect RectangleBannerArea() { return {{0, 0}, kRectangleBannerSize * Canvas::ScaleFactor()}; }

}  // namespace content::theme
