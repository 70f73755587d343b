// The glyphs in use, each rasterised at the very size it has on the screen and packed into one texture.
#pragma once

#include <map>
#include <memory>

#include "platform/ui/FontBackend.h"
#include "platform/ui/Rect.h"

class Texture;

struct Glyph {
  std::shared_ptr<const Texture> page;
  /// Where it is on the page, in fractions from the bottom left.
  Rect part;
  /// In pixels from the pen. Empty for a blank.
  Rect box;
};

class GlyphAtlas {
 public:
  Glyph Find(FontBackend& fonts, const FontBackend::Request& request);

 private:
  Glyph Pack(const FontBackend::Raster& raster);
  /// Labels that are already set keep the old page alive for as long as they need it.
  void TurnPage();

  std::shared_ptr<Texture> page_;
  std::map<FontBackend::Request, Glyph> glyphs_;
  int penX_ = 0;
  int shelfTop_ = 0;
  int shelfHeight_ = 0;
};
