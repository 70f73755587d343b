// A sprite, or without one a plain colour, over an element's rectangle.
#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

class Image : public Graphic {
 public:
  Sprite sprite;
  /// The part of the width that it covers, from the left, in 0..1.
  float fillAmount = 1;
  /// Fits the sprite inside the rectangle instead of stretching it.
  bool preserveAspect = false;
  /// Covers the rectangle with the middle of the sprite instead of stretching it.
  bool crops = false;
  /// A promise that it fills the screen and is opaque: whatever lies under it is then not drawn.
  bool hidesAllBelow = false;

  void Draw(UiBrush& brush, const Rect& area) override;
};
