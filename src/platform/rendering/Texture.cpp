#include "platform/rendering/Texture.h"

#include <utility>

Texture::Texture(int width, int height, Paint paint)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), paint_(std::move(paint)) {}

const Bitmap& Texture::Pixels() const {
  if (!pixels_) {
    pixels_.emplace(width_, height_);
    // The painter may hold a good deal of data, and is needed only once.
    if (const Paint paint = std::exchange(paint_, {})) paint(*pixels_);
  }
  return *pixels_;
}

Bitmap& Texture::Edit() {
  Pixels();
  ++version_;
  return *pixels_;
}
