/*
 * Paints every icon into its own texture at the first request for any of them, then hands out
 * references to the stored sprites. The coins are painted in layers of colour; the others are a
 * white fill of their `IconShape`.
 */
#include "content/ui/Icons.h"

#include <array>

#include "content/kit/Painter.h"
#include "content/ui/IconShapes.h"

namespace content {
namespace {

// The sheet of 100 units becomes 128 pixels a side.
constexpr float kPixelsPerUnit = 1.28f;

void PaintCoin(Painter& painter, Vec2 centre, float radius) {
  // Height grows upwards. The rim is lightest at the top and the inner face darkest there, so the
  // face looks sunken.
  const float bottom = centre.y - radius;
  const float top = centre.y + radius;
  const Shape star = Shape::Star(centre, 5, radius * 0.44f, radius * 0.2f).Grown(radius * 0.06f);
  painter.Fill(Shape::Circle(centre - Vec2(0, radius * 0.08f), radius), Rgb(0xa85a0e));
  painter.Fill(Shape::Circle(centre, radius), Ink::Vertical(bottom, Rgb(0xf7a21e), top, Rgb(0xffe27a)));
  painter.Fill(Shape::Circle(centre, radius * 0.74f),
               Ink::Vertical(bottom, Rgb(0xf5ac2a), top, Rgb(0xdd8412)));
  painter.Fill(star.Moved({0, -radius * 0.06f}), Rgb(0xb8660e));
  painter.Fill(star, Rgb(0xffeca0));
}

void PaintCoinStack(Painter& painter, Vec2 foot, int coins) {
  constexpr Vec2 kFace{23, 9};
  constexpr float kThickness = 9;
  for (int i = 0; i < coins; ++i) {
    // Every second coin sits 2 units to the right, so the stack looks piled by hand.
    const Vec2 under = foot + Vec2(i % 2 * 2, i * kThickness);
    const Vec2 over = under + Vec2(0, kThickness - 2);
    const Shape side =
        Shape::Ellipse(under, kFace) | Shape::Box(under - Vec2(kFace.x, 0), over + Vec2(kFace.x, 0));
    painter.Fill(
        side, Ink::Linear(under - Vec2(kFace.x, 0), Rgb(0xe8921a), under + Vec2(kFace.x, 0), Rgb(0xa85a0e)));
    painter.Fill(Shape::Ellipse(over, kFace), Rgb(0xffd55e));
    painter.Fill(Shape::Ellipse(over, kFace * 0.68f), Rgb(0xf5ac2a));
  }
}

void PaintIcon(Painter& painter, Icon icon) {
  if (icon == Icon::Coin) {
    PaintCoin(painter, {50, 52}, 45);
  } else if (icon == Icon::Coins) {
    // Painted from back to front: the tall stack, the short one, then the single coin over both.
    PaintCoinStack(painter, {60, 34}, 6);
    PaintCoinStack(painter, {73, 17}, 3);
    PaintCoin(painter, {31, 36}, 28);
  } else {
    painter.Fill(IconShape(icon), kWhite);
  }
}

}  // namespace

const Sprite& IconSprite(Icon icon) {
  static const auto kSprites = [] {
    // Sized by `Count`, which must therefore stay last in the enum. Asking for `Count` itself
    // makes `at` throw.
    std::array<Sprite, static_cast<size_t>(Icon::Count)> sprites;
    for (size_t i = 0; i < sprites.size(); ++i) {
      const auto texture = Paint({100, 100}, kPixelsPerUnit,
                                 [i](Painter& painter) { PaintIcon(painter, static_cast<Icon>(i)); });
      texture->mipmaps = true;
      sprites[i] = {texture};
    }
    return sprites;
  }();
  return kSprites.at(static_cast<size_t>(icon));
}

}  // namespace content
