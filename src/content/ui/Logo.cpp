/*
 * Assembles the game's logo: a round emblem with a stag on it, and two outlined words to its
 * right. The emblem's disc is painted once and shared by every logo, while the stag is a separate
 * icon laid over its centre.
 */
#include "content/ui/Logo.h"

#include "content/kit/Painter.h"

namespace content {
namespace {

/// The sights that ring the stag in the logo.
const Sprite& Emblem() {
  static const Sprite sprite{Paint({120, 120}, 3, [](Painter& painter) {
    constexpr Vec2 kMiddle{60, 60};
    const Ink gold = Ink::Vertical(8, theme::kEmber, 112, Rgb(0xffd966));
    painter.Fill(Shape::Circle(kMiddle, 50), Ink::Vertical(10, theme::kForest, 110, theme::kMoss));
    painter.Fill(Shape::Circle(kMiddle, 50).Outline(6), gold);
    // Four ticks straddle the ring, from 43 to 57 units out.
    for (float angle = 0; angle < 360; angle += 90) {
      painter.Fill(Shape::Line({kMiddle + UnitAt(angle) * 43.0f, kMiddle + UnitAt(angle) * 57.0f}, 5), gold);
    }
  })};
  return sprite;
}

}  // namespace

void AddLogo(SceneObject& parent, Vec2 anchor, Vec2 offset, float scale) {
  // Scaled by its measures, not by its transform, so that the lettering stays sharp.
  const auto at = [scale](Vec2 from, Vec2 size) { return Place{kMidLeft, from * scale, size * scale}; };
  // `offset` is used as given, and only the logo's own measures are scaled: at 0.5 the group is
  // 200 by 75 and the lettering 26 and 40.
  SceneObject& logo = AddGroup(parent, "Logo", {anchor, offset, Vec2(400, 150) * scale});
  SceneObject& emblem = AddImage(logo, "Emblem", at({0, 0}, {140, 140}), Emblem()).Object();
  AddIcon(emblem, Icon::Deer, {kCentre, {0, 0}, Vec2(86 * scale)}, theme::kCream);
  Outlined(AddLabel(logo, "KORVEL", at({150, 36}, {250, 56}), {Font::Title, 52 * scale, theme::kCream},
                    TextAlign::Left));
  Outlined(AddLabel(logo, "HUNT", at({148, -24}, {250, 84}), {Font::Title, 80 * scale, theme::kAmber},
                    TextAlign::Left));
}

}  // namespace content
