/*
 * Paints the sprites of the widgets in code. They are made at the first call that asks for them
 * and kept in function-local statics, so later calls return references to the same pictures. Slabs
 * and capsules come with a border that keeps their corners in shape while the middle stretches;
 * round ones are drawn on a square sheet. The plain white ones take their colour from the image
 * that shows them.
 */
#include "content/ui/Surfaces.h"

#include "content/kit/Painter.h"

namespace content::surfaces {
namespace {

using namespace theme;

/// Twice as fine as the design, so that edges stay sharp on large screens.
constexpr float kFineness = 2;
// Shared by the card panel and the popup header, whose upper corners must follow the same curve.
constexpr float kCardRadius = 24;

Color White(float alpha) { return WithAlpha(kWhite, alpha); }
Color Black(float alpha) { return WithAlpha(kBlack, alpha); }

/// A rounded slab with a gradient, a lit edge and a shadow.
struct Slab {
  // Panel and KeyCap fill these fields by position, so a new field in between would shift their
  // values.
  float radius;
  Color top;
  Color bottom;
  /// The line round it, at its top and at its bottom.
  Color edgeTop;
  Color edgeBottom;
  // How far the shadow spreads; 0 leaves it out.
  float shadowReach = 0;
  float shadowAlpha = 0;
  /// The darker side that shows under the face of a button.
  float lip = 0;
  Color lipColor = kClear;
};

// The sheet is two borders with 24 units between them, and y runs upward, so lip and shadow lie
// toward 0. For a button, radius 16, reach 10 and lip 5 give an overhang of 11, a border of 32 and
// a sheet of 88, with the slab from 11 to 77.
Sprite PaintSlab(const Slab& slab) {
  constexpr float kMiddle = 24;
  constexpr float kEdgeWidth = 1.5f;
  // The extra unit leaves a clear rim round the slab even when it has no shadow.
  const float overhang = slab.shadowReach + 1;
  // Shadow, corner and lip must all fit in the border, or they would be stretched with the middle.
  const float border = overhang + slab.radius + slab.lip;
  const Rect box{Vec2(overhang), Vec2(2 * border + kMiddle - overhang)};
  const auto draw = [=](Painter& painter) {
    const Shape body = Shape::Box(box.min, box.max, slab.radius);
    const Shape face = Shape::Box(box.min + Vec2(0, slab.lip), box.max, slab.radius);
    if (slab.shadowReach > 0) {
      painter.Fill(body.Moved({0, -slab.shadowReach * 0.3f}), Black(slab.shadowAlpha),
                   slab.shadowReach * 1.4f);
    }
    if (slab.lip > 0) painter.Fill(body, slab.lipColor);
    // A panel's gradient lies in the part that stretches, so that it is even at any height.
    const float from = slab.lip > 0 ? box.min.y : border;
    // A card's border is 61, so its gradient runs from 61 to 85; a button's covers the whole slab,
    // from 11 to 77.
    painter.Fill(face, Ink::Vertical(from, slab.bottom, 2 * border + kMiddle - from, slab.top));
    painter.Fill(face - face.Grown(-kEdgeWidth),
                 Ink::Vertical(box.min.y, slab.edgeBottom, box.max.y, slab.edgeTop));
  };
  return {Paint(box.max + overhang, kFineness, draw), border, kFineness, overhang};
}

Sprite PaintButton(Color top, Color bottom, Color lip) {
  return PaintSlab({.radius = 16,
                    .top = top,
                    .bottom = bottom,
                    .edgeTop = White(0.45f),
                    .edgeBottom = White(0.04f),
                    .shadowReach = 10,
                    .shadowAlpha = 0.45f,
                    .lip = kButtonLip,
                    .lipColor = lip});
}

// The sheet is 36 by 33, so borders of 16 leave a middle of 4 by 1 to stretch. The gradient
// reaches white at 0.8 of the height; a white `bottom` therefore gives a flat shape.
Sprite PaintCapsule(Color bottom) {
  constexpr float kRadius = 16;
  const Vec2 size{2 * kRadius + 4, 2 * kRadius + 1};
  const auto draw = [=](Painter& painter) {
    painter.Fill(Shape::Box({0, 0}, size, kRadius), Ink::Vertical(0, bottom, size.y * 0.8f, kWhite));
  };
  return {Paint(size, kFineness, draw), kRadius, kFineness};
}

/// On a sheet of 100 by 100.
Sprite PaintRound(float pixels, std::function<void(Painter&)> draw) {
  // `pixels` is the side of the finished picture: 192 gives 1.92 pixels to the unit.
  return {Paint({100, 100}, pixels / 100, std::move(draw))};
}

// The ends have radius 26 and the knob radius 20, so the knob keeps 6 units from the edge. Its
// centre is at x 134 when on and at 26 when off.
Sprite PaintToggle(bool on) {
  return {Paint(kToggleSize, kFineness, [on](Painter& painter) {
    const float radius = kToggleSize.y / 2;
    const Shape track = Shape::Box({0, 0}, kToggleSize, radius);
    painter.Fill(track, on ? Ink::Vertical(0, Rgb(0x54a83e), kToggleSize.y, Rgb(0x35802f)) : Ink(kNight));
    painter.Fill(track - track.Grown(-1.5f), White(on ? 0.25f : 0.14f));
    const Shape knob = Shape::Circle({on ? kToggleSize.x - radius : radius, radius}, radius - 6);
    painter.Fill(knob.Moved({0, -1.5f}), Black(0.45f), 6);
    painter.Fill(knob, on ? Ink::Vertical(6, Rgb(0xe6dcc0), kToggleSize.y, kWhite) : Ink(Rgb(0x6f8777)));
  })};
}

}  // namespace

// The table is indexed by the enum's value, so its rows must stay in the order of PanelStyle. The
// first call paints the whole table. The well has its dark edge at the top and its light one
// below, which makes it look sunk.
const Sprite& Panel(PanelStyle style) {
  static const Sprite kPanels[] = {
      PaintSlab({kCardRadius, kPine, kForest, White(0.2f), White(0.06f), 36, 0.6f}),
      PaintSlab({16, Rgb(0x2c5843), Rgb(0x1f4534), White(0.2f), White(0.04f), 10, 0.4f}),
      PaintSlab({16, WithAlpha(kNight, 0.66f), WithAlpha(kNight, 0.5f), Black(0.3f), White(0.1f)}),
      PaintSlab({16, WithAlpha(kNight, 0.62f), WithAlpha(kNight, 0.72f), White(0.2f), White(0.08f)}),
  };
  return kPanels[static_cast<int>(style)];
}

// The rows follow the order of ButtonStyle. Glass reuses the panel's sprite and so has no lip,
// which FaceRise in the controls relies on.
const Sprite& ButtonFace(ButtonStyle style) {
  static const Sprite kFaces[] = {
      PaintButton(Rgb(0xffcb4d), Rgb(0xf79a1e), Rgb(0xa85a0e)),
      PaintButton(Rgb(0x43835e), Rgb(0x2d6347), Rgb(0x173a29)),
      PaintButton(Rgb(0x45b0e6), Rgb(0x2680c4), Rgb(0x154e80)),
      PaintButton(Rgb(0xe9614b), Rgb(0xc23b2e), Rgb(0x77201a)),
      Panel(PanelStyle::Glass),
  };
  return kFaces[static_cast<int>(style)];
}

const Sprite& PopupHeader() {
  constexpr float kBorder = kCardRadius + 2;
  constexpr Vec2 kSize{2 * kBorder + 8, kPopupHeader};
  const auto draw = [=](Painter& painter) {
    // The box starts 24 units below the sheet, so its lower corners and lower edge line are cut
    // off and the strip meets the card's body with a straight edge.
    const Shape strip = Shape::Box({0, -kCardRadius}, kSize, kCardRadius);
    painter.Fill(strip, Ink::Vertical(0, Rgb(0x24503b), kSize.y, Rgb(0x376d4f)));
    painter.Fill(strip - strip.Grown(-1.5f), Ink::Vertical(0, White(0.1f), kSize.y, White(0.24f)));
    painter.Fill(Shape::Box({-1, -1}, {kSize.x + 1, 3}), kAmber);
  };
  static const Sprite kHeader{Paint(kSize, kFineness, draw), kBorder, kFineness};
  return kHeader;
}

const Sprite& Capsule() {
  static const Sprite kCapsule = PaintCapsule(kWhite);
  return kCapsule;
}

const Sprite& Bar() {
  static const Sprite kBar = PaintCapsule(Rgb(0xd2bca8));
  return kBar;
}

const Sprite& Knob() {
  static const Sprite kKnob = PaintRound(96, [](Painter& painter) {
    painter.Fill(Shape::Circle({50, 46}, 37), Black(0.55f), 18);
    painter.Fill(Shape::Circle({50, 50}, 36), Ink::Vertical(14, Rgb(0xddd0ae), 86, kWhite));
    painter.Fill(Shape::Circle({50, 50}, 13), Ink::Vertical(37, kAmber, 63, kEmber));
  });
  return kKnob;
}

const Sprite& KeyCap() {
  // A lip of 2 and no shadow give a border of 9.
  static const Sprite kCap = PaintSlab({6, kCream, Rgb(0xdcd5bd), kWhite, White(0), 0, 0, 2, Rgb(0x8a9380)});
  return kCap;
}

const Sprite& Disc() {
  static const Sprite kDisc = PaintRound(192, [](Painter& painter) {
    painter.Fill(Shape::Circle({50, 50}, 49), kWhite);
  });
  return kDisc;
}

const Sprite& Ring() {
  static const Sprite kRing = PaintRound(192, [](Painter& painter) {
    painter.Fill(Shape::Circle({50, 50}, 48).Outline(2.6f), kWhite);
  });
  return kRing;
}

const Sprite& Glow() {
  static const Sprite kGlow = PaintRound(128, [](Painter& painter) {
    // The outer colour is white with no alpha, so the light fades without changing its hue.
    painter.Fill(painter.Sheet(), Ink::Radial({50, 50}, 0, kWhite, 50, White(0)));
  });
  return kGlow;
}

const Sprite& Fade() {
  static const Sprite kFade{Paint({2, 64}, 1, [](Painter& painter) {
    painter.Fill(painter.Sheet(), Ink([](Vec2 point) { return White(Ramp(0.0f, 64.0f, point.y)); }));
  })};
  return kFade;
}

const Sprite& Toggle(bool on) {
  // Indexed by the bool itself: off has to come first.
  static const Sprite kToggles[] = {PaintToggle(false), PaintToggle(true)};
  return kToggles[on];
}

}  // namespace content::surfaces
