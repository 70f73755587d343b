// Writes PNG files with stb.
#pragma once

#include "platform/rendering/ScreenCapture.h"

class StbPngEncoder final : public PngEncoder {
 public:
  std::string Encode(const Bitmap& picture) override;
};
