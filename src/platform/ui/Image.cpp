/*
 * Draws a sprite or a plain colour through the brush, as one rectangle or, when the sprite has a
 * border, as nine. The area is first fitted to the sprite's shape if that is wanted, then cut to
 * the fill amount.
 */
#include "platform/ui/Image.h"

#include <array>

#include "platform/ui/UiBrush.h"

namespace {

Vec2 PixelSize(const Sprite& sprite) { return {sprite.texture->Width(), sprite.texture->Height()}; }

Rect Fitted(const Rect& area, Vec2 shape) {
  const Vec2 fit = area.Size() / shape;
  const Vec2 half = shape * std::min(fit.x, fit.y) * 0.5f;
  return {area.Centre() - half, area.Centre() + half};
}

void DrawSliced(UiBrush& brush, const Rect& inside, const Sprite& sprite, Color color) {
  // A rim too wide for the rectangle shrinks evenly, so that corners stay round.
  const float room = std::min(inside.Size().x, inside.Size().y) / 2;
  // With a border of 20, an overhang of 4 and a rectangle 24 high, the room is 12 and the fit 12 /
  // 16 = 0.75. The rim is then 15 and the overhang 3, so two rims exactly fill the grown height of
  // 30.
  const float fit = std::min(room / (sprite.border - sprite.overhang), 1.0f);
  const float rim = sprite.border * fit;
  const Rect area = inside.Grown(sprite.overhang * fit);
  // The cut stays at the full border even when the rim shrinks, so the whole corner picture is
  // squeezed rather than cropped.
  const Vec2 cut = sprite.border * sprite.pixelsPerUnit / PixelSize(sprite);
  const std::array<Vec2, 4> at{area.min, area.min + rim, area.max - rim, area.max};
  const std::array<Vec2, 4> uv{Vec2(0), cut, 1.0f - cut, Vec2(1)};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      brush.Fill({{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}}, color, sprite.texture,
                 {{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}});
    }
  }
}

}  // namespace

void Image::Draw(UiBrush& brush, const Rect& area) {
  if (hidesAllBelow) brush.DropAllBelow();
  const Vec2 filled{Clamp01(fillAmount), 1};
  Rect shown = sprite && preserveAspect ? Fitted(area, PixelSize(sprite)) : area;
  shown.max = shown.At(filled);
  if (sprite.border > 0) {
    DrawSliced(brush, shown, sprite, DrawnColor());
  } else {
    // An area of 200x100 over a sprite of 100x100 pixels has the shape 2:1, which fits the whole
    // as 1 by 0.5: the middle half of the sprite's height is shown.
    const Rect part =
        sprite && crops ? Fitted(UiBrush::kWhole, area.Size() / PixelSize(sprite)) : UiBrush::kWhole;
    // The picture is cut at the same fraction as the rectangle, so a partial fill hides its right
    // side instead of squeezing it.
    brush.Fill(shown, DrawnColor(), sprite.texture, {part.min, part.At(filled)});
  }
}
