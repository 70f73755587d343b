// Pictures of the screen.
#pragma once

#include <string>

#include "platform/rendering/Bitmap.h"

class PngEncoder {
 public:
  virtual ~PngEncoder() = default;

  /// Drops the opacity. Empty when the picture cannot be encoded.
  virtual std::string Encode(const Bitmap& picture) = 0;
};

namespace ScreenCapture {

/// The scene and the UI as they stand, at the screen's size. Without a window, a picture of the bare sky.
Bitmap Capture();
/// The bytes of a 24-bit RGB PNG file; empty when that fails.
std::string EncodePng(const Bitmap& picture);

}  // namespace ScreenCapture
