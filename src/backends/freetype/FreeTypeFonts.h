// The game's three faces, found by fontconfig and rasterised by FreeType.
//
// A face is opened when it is first drawn. Where it is not installed, the system's nearest match stands in.
#pragma once

#include <array>
#include <memory>

#include "platform/ui/FontBackend.h"

struct FT_LibraryRec_;

namespace freetype {

class FreeTypeFonts final : public FontBackend {
 public:
  FreeTypeFonts();
  ~FreeTypeFonts() override;

  float Advance(Font font, char32_t character) override;
  float CapitalHeight(Font font) override;
  Raster Rasterise(const Request& request) override;

 private:
  struct Face;
  Face& FaceOf(Font font);

  FT_LibraryRec_* library_ = nullptr;
  std::array<std::unique_ptr<Face>, 3> faces_;
};

}  // namespace freetype
