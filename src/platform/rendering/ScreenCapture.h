// Pictures of the screen.
#pragma once

#include <string>

#include "platform/rendering/Bitmap.h"

namespace ScreenCapture {

/// The scene and the UI as they stand, at the screen's size. Without a window, a picture of the bare sky.
Bitmap Capture();
/// The bytes of a 24-bit RGB PNG file.
std::string EncodePng(const Bitmap& picture);

}  // namespace ScreenCapture
