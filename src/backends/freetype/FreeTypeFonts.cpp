/*
 * Looks up, opens and caches one font face per `Font`, then measures its characters and renders
 * them to coverage bitmaps. `Advance`, `CapitalHeight` and `Rasterise` all go through `FaceOf`,
 * which starts the shared FreeType library with the first face. Measures are kept as fractions of
 * the em and need no size, while `Rasterise` sets the size on the face before it loads a glyph. A
 * font that cannot be opened yields zero measures and empty rasters.
 */
#include "backends/freetype/FreeTypeFonts.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_STROKER_H

#include <string>
#include <unordered_map>

#include "platform/core/Log.h"

namespace freetype {
namespace {

/// In the order of `Font`.
constexpr const char* kPatterns[] = {"Roboto,sans-serif:regular", "Roboto,sans-serif:bold",
                                     "League Spartan,sans-serif:bold"};

/// FreeType counts in 64ths of a pixel.
FT_Pos Fixed(float pixels) { return std::lround(pixels * 64); }

/// The file of the installed font that best fits the pattern; empty when there is no font at all.
std::string FindFontFile(const char* name) {
  FcConfig* config = FcInitLoadConfigAndFonts();
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name));
  // Both substitutions must come before the match: they add the configured aliases and the
  // defaults that fontconfig matches by.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  std::string path;
  FcResult result;
  if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
    FcChar8* file = nullptr;
    // The string belongs to `match`, so it is copied into `path` before the match is destroyed.
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) path = reinterpret_cast<char*>(file);
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  FcConfigDestroy(config);
  return path;
}

// Replaces the glyph by its outer border, `pixels` further out; 1.5 pixels make a radius of 96
// units. The stroker frees the old glyph when it succeeds. Without a stroker the glyph stays as
// thin as it was.
void Thicken(FT_Library library, FT_Glyph& glyph, float pixels) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(library, &stroker) != 0) return;
  FT_Stroker_Set(stroker, Fixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
  FT_Stroker_Done(stroker);
}

FontBackend::Raster Copy(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& bitmap = glyph.bitmap;
  FontBackend::Raster raster{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), glyph.left,
                             glyph.top};
  for (int y = 0; y < raster.height; ++y) {
    // Rows lie `pitch` bytes apart, which may be more than the width, so they are copied one by
    // one to leave the padding out.
    const uint8_t* row = bitmap.buffer + y * bitmap.pitch;
    raster.coverage.insert(raster.coverage.end(), row, row + raster.width);
  }
  return raster;
}

}  // namespace

struct FreeTypeFonts::Face {
  struct Measures {
    float advance = 0;
    float height = 0;
  };

  const Measures& Measure(char32_t character) {
    // A character that fails to load keeps its zero entry and is not tried again.
    const auto [entry, isNew] = measured.try_emplace(character);
    if (isNew && handle && FT_Load_Char(handle, character, FT_LOAD_NO_SCALE) == 0) {
      // Unscaled metrics are in font units. As a float the divisor keeps the fraction: an advance
      // of 1229 in an em of 2048 gives about 0.6.
      const float units = handle->units_per_EM;
      entry->second = {handle->glyph->metrics.horiAdvance / units,
                       handle->glyph->metrics.horiBearingY / units};
    }
    return entry->second;
  }

  /// Null when no font could be opened. The library owns it.
  FT_Face handle = nullptr;
  std::unordered_map<char32_t, Measures> measured;
};

FreeTypeFonts::FreeTypeFonts() = default;

FreeTypeFonts::~FreeTypeFonts() {
  // This closes the faces too, so `Face` does not release its handle.
  if (library_) FT_Done_FreeType(library_);
}

FreeTypeFonts::Face& FreeTypeFonts::FaceOf(Font font) {
  std::unique_ptr<Face>& face = faces_.at(static_cast<size_t>(font));
  if (face) return *face;
  // Stored before the font is opened, so that a failure is logged once and later calls find the
  // null handle.
  face = std::make_unique<Face>();
  if (!library_) FT_Init_FreeType(&library_);
  const char* pattern = kPatterns[static_cast<size_t>(font)];
  if (FT_New_Face(library_, FindFontFile(pattern).c_str(), 0, &face->handle) != 0) {
    Log::Error("No font could be opened for \"{}\"", pattern);
  }
  return *face;
}

float FreeTypeFonts::Advance(Font font, char32_t character) {
  return FaceOf(font).Measure(character).advance;
}

float FreeTypeFonts::CapitalHeight(Font font) { return FaceOf(font).Measure('H').height; }

FontBackend::Raster FreeTypeFonts::Rasterise(const Request& request) {
  FT_Face face = FaceOf(request.font).handle;
  FT_Glyph glyph = nullptr;
  // Light hinting sharpens the horizontals and leaves the widths alone.
  if (!face || FT_Set_Char_Size(face, 0, Fixed(request.size), 0, 0) != 0 ||
      FT_Load_Char(face, request.character, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
      FT_Get_Glyph(face->glyph, &glyph) != 0) {
    // `glyph` is still null on each of these paths, so there is nothing to free.
    return {};
  }
  // The border is made from the outline, so this has to come before the conversion to a bitmap.
  if (request.outline > 0) Thicken(library_, glyph, request.outline);
  FT_Vector shift{Fixed(request.shift), 0};
  Raster raster;
  // Success swaps the outline for a bitmap glyph, which makes the cast below valid. After a
  // failure `glyph` is still the outline, so one release at the end serves both cases.
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &shift, /*destroy=*/true) == 0) {
    raster = Copy(*reinterpret_cast<FT_BitmapGlyph>(glyph));
  }
  FT_Done_Glyph(glyph);
  return raster;
}

}  // namespace freetype
