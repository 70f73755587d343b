/*
 * Rasterizes shapes from their signed distance, laying ink into premultiplied pixels whose first
 * row is the bottom one. Each `Fill` blends over the earlier ones, so the order of calls is the
 * stacking order. `CopyTo` divides the opacity out again and turns the rows over for the bitmap.
 * `Paint` wraps both steps in a callback that the texture holds.
 */
#include "content/kit/Painter.h"

namespace content {
namespace {

// `Painter` and `Paint` both round here, so the sheet and its bitmap agree in size.
int PixelCount(float units, float pixelsPerUnit) {
  return static_cast<int>(std::lround(units * pixelsPerUnit));
}

// Opacity must be above 0; callers test it first.
Color Unmultiplied(Color color) { return {Vec3(color) / color.a, color.a}; }

}  // namespace

Ink::Ink(Color color) : at([color](Vec2) { return color; }) {}

Ink Ink::Linear(Vec2 from, Color fromColor, Vec2 to, Color toColor) {
  // Scaled so that the dot product is 0 at `from` and 1 at `to`: from y 10 to y 90, a point at 50
  // gives 0.5. The two points must differ.
  const Vec2 slope = (to - from) / glm::dot(to - from, to - from);
  return Ink([=](Vec2 point) { return Lerp(fromColor, toColor, glm::dot(point - from, slope)); });
}

Ink Ink::Vertical(float bottom, Color bottomColor, float top, Color topColor) {
  return Linear({0, bottom}, bottomColor, {0, top}, topColor);
}

Ink Ink::Radial(Vec2 centre, float innerRadius, Color inner, float outerRadius, Color outer) {
  return Ink([=](Vec2 point) {
    return Lerp(inner, outer, Ramp(innerRadius, outerRadius, glm::distance(point, centre)));
  });
}

Painter::Painter(Vec2 size, float pixelsPerUnit)
    : size_(size),
      pixelsPerUnit_(pixelsPerUnit),
      width_(PixelCount(size.x, pixelsPerUnit)),
      height_(PixelCount(size.y, pixelsPerUnit)),
      pixels_(static_cast<size_t>(width_) * height_, kClear) {}

Shape Painter::Sheet() const { return Shape::Box(-size_, 2.0f * size_); }

void Painter::Fill(const Shape& shape, const Ink& ink, float blur) {
  // The edge is at least one pixel wide, which is what smooths it: at 2 pixels per unit, 0.5
  // units.
  const float edge = std::max(blur, 1 / pixelsPerUnit_);
  const Rect reach = shape.bounds.Grown(edge).Intersection({{0, 0}, size_});
  const int left = static_cast<int>(reach.min.x * pixelsPerUnit_);
  const int right = PixelCount(reach.max.x, pixelsPerUnit_);
  for (int y = static_cast<int>(reach.min.y * pixelsPerUnit_); y < PixelCount(reach.max.y, pixelsPerUnit_);
       ++y) {
    for (int x = left; x < right;) {
      const auto centre = [&] { return (Vec2(x, y) + 0.5f) / pixelsPerUnit_; };
      const float distance = shape.distance(centre());
      // Distance is negative inside. On the outline this gives 0.5, and it reaches 1 or 0 half an
      // edge further in or out.
      const float ramp = Clamp01(0.5f - distance / edge);
      const float coverage = blur > 0 ? Ramp(0.0f, 1.0f, ramp) : ramp;
      // Far from the edge, the next pixels are on the same side of it. Half the way is safe even where the
      // distance is only an estimate.
      const int alike = static_cast<int>((std::abs(distance) - edge) * pixelsPerUnit_ / 2);
      const int end = std::min(x + std::max(alike, 1), right);
      if (coverage == 0) x = end;
      // The run shares one coverage, but `centre` reads the moving `x`, so the ink is still asked
      // at every pixel.
      for (; x < end; ++x) {
        const Color color = ink.at(centre());
        Color& pixel = pixels_[y * width_ + x];
        // Mixing towards the opaque colour keeps the pixel premultiplied: red at half opacity over
        // a clear pixel gives red 0.5, opacity 0.5.
        pixel = glm::mix(pixel, WithAlpha(color, 1), color.a * coverage);
      }
    }
  }
}

Color Painter::ColorAround(int x, int y, Color fallback) const {
  Color sum = kClear;
  for (int row = std::max(y - 1, 0); row <= std::min(y + 1, height_ - 1); ++row) {
    for (int column = std::max(x - 1, 0); column <= std::min(x + 1, width_ - 1); ++column) {
      // Premultiplied values weigh each neighbour by its opacity, so clear ones add nothing.
      sum += pixels_[row * width_ + column];
    }
  }
  return sum.a > 0 ? Unmultiplied(sum) : fallback;
}

void Painter::CopyTo(Bitmap& bitmap) const {
  Color total = kClear;
  for (const Color pixel : pixels_) total += pixel;
  const Color average = total.a > 0 ? Unmultiplied(total) : kClear;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const Color pixel = pixels_[y * width_ + x];
      // Row 0 goes to the bitmap's last row. Clear pixels stay clear but borrow a nearby colour,
      // or the picture's average, so that smooth scaling doesn't draw a foreign tint into the
      // edges.
      bitmap.At(x, height_ - 1 - y) =
          ToRgba8(pixel.a > 0 ? Unmultiplied(pixel) : WithAlpha(ColorAround(x, y, average), 0));
    }
  }
}

std::shared_ptr<Texture> Paint(Vec2 size, float pixelsPerUnit, std::function<void(Painter&)> draw) {
  // Everything is captured by value, because the callback can outlive this call.
  return std::make_shared<Texture>(PixelCount(size.x, pixelsPerUnit), PixelCount(size.y, pixelsPerUnit),
                                   [=](Bitmap& bitmap) {
                                     Painter painter(size, pixelsPerUnit);
                                     draw(painter);
                                     painter.CopyTo(bitmap);
                                   });
}

}  // namespace content
