// What the UI asks of a font library. A run without one draws no text.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/ui/Text.h"

class FontBackend {
 public:
  struct Request {
    Font font = Font::Body;
    char32_t character = 0;
    /// In pixels.
    float size = 0;
    /// How far the glyph is thickened all round, in pixels.
    float outline = 0;
    /// The fraction of a pixel by which it is moved to the right.
    float shift = 0;

    auto operator<=>(const Request&) const = default;
  };

  struct Raster {
    int width = 0;
    int height = 0;
    /// From the pen on the baseline to its top left corner; up is positive.
    int left = 0;
    int top = 0;
    /// One byte to a pixel, rows from the top.
    std::vector<uint8_t> coverage;
  };

  virtual ~FontBackend() = default;

  // A character that the font lacks is its "missing" box. Measures are fractions of the size.

  virtual float Advance(Font font, char32_t character) = 0;
  virtual float CapitalHeight(Font font) = 0;
  virtual Raster Rasterise(const Request& request) = 0;
};
