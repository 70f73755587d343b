// A text broken into lines and set in a rectangle, ready to be drawn.
#pragma once

#include <string_view>
#include <vector>

#include "platform/ui/GlyphAtlas.h"

class Typesetting {
 public:
  Typesetting(std::string_view text, const TextStyle& style, const Rect& area);

  void Draw(UiBrush& brush, Color color, Color outlineColor) const;

 private:
  /// Their boxes are in the element's own frame.
  std::vector<Glyph> outlines_;
  std::vector<Glyph> letters_;
};
