// Anti-aliased vector drawing into a texture. The drawing runs only when the pixels are first needed.
//
//   Sprite sun{Paint({100, 100}, 2, [](Painter& painter) {
//     painter.Fill(Shape::Circle({50, 50}, 40), Ink::Vertical(10, Rgb(0xff8800), 90, Rgb(0xffdd55)));
//   })};
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "content/kit/Shape.h"
#include "platform/rendering/Texture.h"

namespace content {

/// The colour at each point of a drawing.
struct Ink {
  Ink(Color color);
  explicit Ink(std::function<Color(Vec2)> colorAt) : at(std::move(colorAt)) {}

  static Ink Linear(Vec2 from, Color fromColor, Vec2 to, Color toColor);
  static Ink Vertical(float bottom, Color bottomColor, float top, Color topColor);
  static Ink Radial(Vec2 centre, float innerRadius, Color inner, float outerRadius, Color outer);

  std::function<Color(Vec2)> at;
};

class Painter {
 public:
  /// A clear sheet of `size` units, with its origin at the bottom left.
  Painter(Vec2 size, float pixelsPerUnit);

  /// The whole sheet.
  Shape Sheet() const;
  /// Lays ink over what is there. `blur` is the width of the edge, for shadows and glows.
  void Fill(const Shape& shape, const Ink& ink, float blur = 0);

  /// `bitmap` must have the sheet's size in pixels.
  void CopyTo(Bitmap& bitmap) const;

 private:
  /// The colour that a clear pixel lends to its neighbours when the picture is scaled.
  Color ColorAround(int x, int y, Color fallback) const;

  Vec2 size_;
  float pixelsPerUnit_;
  int width_;
  int height_;
  /// Premultiplied by their opacity.
  std::vector<Color> pixels_;
};

/// A texture of `size` times `pixelsPerUnit` pixels. `draw` runs later, so it must capture by value.
std::shared_ptr<Texture> Paint(Vec2 size, float pixelsPerUnit, std::function<void(Painter&)> draw);

}  // namespace content
