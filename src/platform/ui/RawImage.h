// A texture stretched over an element's rectangle: a render texture, a video, a screenshot.
#pragma once

#include <memory>

#include "platform/ui/Graphic.h"

class Texture;

class RawImage : public Graphic {
 public:
  /// Without one nothing is drawn.
  std::shared_ptr<const Texture> texture;

  void Draw(UiBrush& brush, const Rect& area) override;
};
