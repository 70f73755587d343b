/*
 * Looks a glyph up by its exact request, and on a miss has the font library rasterise it and packs
 * it into the current page. Glyphs go from left to right on shelves as tall as their tallest
 * glyph, and a full page gives way to a new one.
 */
#include "platform/ui/GlyphAtlas.h"

#include "platform/rendering/Texture.h"

namespace {

constexpr int kPageSize = 1024;
/// A clear pixel all round each glyph keeps its edge smooth, and its neighbours out, when it is scaled.
constexpr int kPadding = 1;

}  // namespace

Glyph GlyphAtlas::Find(FontBackend& fonts, const FontBackend::Request& request) {
  if (const auto known = glyphs_.find(request); known != glyphs_.end()) return known->second;
  // Packing comes before the insertion because it may turn the page, which clears the map.
  const Glyph glyph = Pack(fonts.Rasterise(request));
  return glyphs_[request] = glyph;
}

Glyph GlyphAtlas::Pack(const FontBackend::Raster& raster) {
  const int width = raster.width + 2 * kPadding;
  const int height = raster.height + 2 * kPadding;
  // Blanks and glyphs too big for a page become an empty glyph, which `Find` remembers like any
  // other.
  if (raster.coverage.empty() || width > kPageSize || height > kPageSize) return {};
  if (penX_ + width > kPageSize) {
    shelfTop_ += shelfHeight_;
    penX_ = shelfHeight_ = 0;
  }
  if (!page_ || shelfTop_ + height > kPageSize) TurnPage();

  Bitmap& pixels = page_->Edit();
  for (int y = 0; y < raster.height; ++y) {
    for (int x = 0; x < raster.width; ++x) {
      pixels.At(penX_ + kPadding + x, shelfTop_ + kPadding + y).a = raster.coverage[y * raster.width + x];
    }
  }
  const Vec2 size(width, height);
  // Shelves are counted from the top but `part` from the bottom: a padded height of 20 on the
  // first shelf starts at 1024 - 0 - 20 = 1004.
  const Vec2 onPage(penX_, kPageSize - shelfTop_ - height);
  const Vec2 fromPen(raster.left - kPadding, raster.top + kPadding - height);
  penX_ += width;
  shelfHeight_ = std::max(shelfHeight_, height);
  return {page_, {onPage / Vec2(kPageSize), (onPage + size) / Vec2(kPageSize)}, {fromPen, fromPen + size}};
}

void GlyphAtlas::TurnPage() {
  page_ = std::make_shared<Texture>(kPageSize, kPageSize, [](Bitmap& pixels) {
    std::ranges::fill(pixels.pixels, ToRgba8(WithAlpha(kWhite, 0)));
  });
  // The remembered glyphs point to the old page and would keep it alive, so they are rasterised
  // again when next asked for.
  glyphs_.clear();
  penX_ = shelfTop_ = shelfHeight_ = 0;
}
