/*
 * Paints a small landscape for a habitat and a time of day and keeps it for later requests. The
 * picture is layered from back to front: sky, stars, sun or moon, mountains, hills, field, water
 * and trees, each covering what lies behind it. A palette row supplies the colors, the height of
 * the peaks and the kind of tree, and night runs the land's colors through a dark blue tint.
 * Heights count upwards from the bottom edge.
 */
#include "content/levels/LevelPicture.h"

#include <array>
#include <map>

#include "content/kit/Painter.h"
#include "platform/core/Random.h"

namespace content {
namespace {

constexpr Vec2 kSize{320, 180};
constexpr float kHorizon = 74;

enum class Tree { Pine, Broadleaf, Acacia };

struct Palette {
  uint32_t zenith, horizon, peaks, summits, hills, field, water, leaves;
  float peakHeight;
  Tree tree;
};

// Indexed by the number of the habitat without a check, so the rows must keep the order of that
// enum and a new habitat needs a row.
constexpr std::array<Palette, 4> kPalettes{{
    {0x3f86dc, 0xcfe4f2, 0x7f8aa6, 0xf4f7fb, 0x4f8f57, 0x8db548, 0x58a9de, 0x24633f, 78, Tree::Pine},
    {0x5b90cc, 0xf6e0bc, 0x9a8a94, 0xb5a3a4, 0xb9772f, 0xb3a346, 0x5c9cb8, 0xd2561f, 44, Tree::Broadleaf},
    {0x4f97d6, 0xffdf9e, 0xb48a78, 0xc9a088, 0xb99a4c, 0xdfbb5c, 0x62aec4, 0x5c7a2e, 30, Tree::Acacia},
    {0x6c9fd6, 0xe6eef6, 0x93a5c2, 0xffffff, 0xc3d3e6, 0xf2f6fb, 0x9ccbe8, 0x2f5a55, 70, Tree::Pine},
}};

Shape Crown(Tree tree, Vec2 foot, float height) {
  // Places a point in fractions of the tree's height, from its foot: (0, 1) is the top, whatever
  // the size.
  const auto at = [&](float x, float y) { return foot + Vec2(x, y) * height; };
  switch (tree) {
    case Tree::Pine:
      return Shape::Polygon({at(-0.3f, 0.14f), at(0.3f, 0.14f), at(0, 0.7f)}) |
             Shape::Polygon({at(-0.22f, 0.46f), at(0.22f, 0.46f), at(0, 1)});
    case Tree::Broadleaf:
      return Shape::Circle(at(-0.14f, 0.52f), 0.24f * height) |
             Shape::Circle(at(0.16f, 0.55f), 0.23f * height) | Shape::Circle(at(0, 0.74f), 0.25f * height);
    case Tree::Acacia: break;
  }
  return Shape::Ellipse(at(0, 0.62f), Vec2(0.5f, 0.1f) * height) |
         Shape::Ellipse(at(0.08f, 0.73f), Vec2(0.3f, 0.08f) * height);
}

void PaintLand(Painter& painter, const Palette& palette, bool night) {
  const auto lit = [night](uint32_t hex) { return night ? Rgb(hex) * Rgb(0x46578c) : Rgb(hex); };
  // A fixed seed per land gives the same picture on every run. The stars draw from it first, so
  // the peaks and leaf shades at night differ from those by day.
  Rng rng(palette.zenith);
  painter.Fill(painter.Sheet(), Ink::Vertical(kHorizon, lit(palette.horizon), kSize.y, lit(palette.zenith)));
  for (int i = 0; night && i < 40; ++i) {
    const float x = rng.Range(0.0f, kSize.x);
    painter.Fill(Shape::Circle({x, rng.Range(100.0f, kSize.y)}, 0.7f), kWhite);
  }
  painter.Fill(Shape::Circle({250, 146}, 20), Rgb(0xfff4d0, 0.35f), 18);
  painter.Fill(Shape::Circle({250, 146}, 11), Rgb(0xfff8e2));

  for (const float x : {20.0f, 300.0f, 165.0f, 90.0f, 235.0f}) {
    const Vec2 peak{x, kHorizon + palette.peakHeight * rng.Range(0.6f, 1.0f)};
    const Shape mountain = Shape::Polygon({{x - 80, kHorizon - 8}, {x + 80, kHorizon - 8}, peak});
    painter.Fill(mountain, lit(palette.peaks));
    // The points of the star make a ragged snow line, and the intersection trims it to the
    // mountain.
    painter.Fill(mountain & Shape::Star(peak, 7, palette.peakHeight * 0.38f, palette.peakHeight * 0.26f),
                 lit(palette.summits));
    painter.Fill(Shape::Polygon({{x + 14, kHorizon - 8}, {x + 80, kHorizon - 8}, peak}),
                 Rgb(0x1a2450, 0.16f));
  }
  painter.Fill(Shape::Ellipse({50, 50}, {150, 34}) | Shape::Ellipse({280, 48}, {150, 32}),
               lit(palette.hills));
  painter.Fill(Shape::Ellipse({160, 0}, {300, 62}), lit(palette.field));
  painter.Fill(Shape::Ellipse({178, 47}, {62, 8}), lit(palette.water));

  // From the far shore to the foreground, so that near trees cover far ones.
  for (const Vec2 foot : {Vec2(92, 60), Vec2(252, 58), Vec2(70, 54), Vec2(274, 50), Vec2(44, 40),
                          Vec2(300, 26), Vec2(14, 14)}) {
    // The lower the foot, the nearer the tree and the taller: 26 at y = 60, but about 86 at y =
    // 14.
    const float height = 104 - 1.3f * foot.y;
    painter.Fill(Shape::Line({foot, foot + Vec2(0, 0.6f * height)}, 0.06f * height), lit(0x5a3a22));
    painter.Fill(Crown(palette.tree, foot, height),
                 lit(palette.leaves) * Color(Vec3(rng.Range(0.85f, 1.1f)), 1));
  }
}

}  // namespace

const Sprite& LevelPicture(Habitat habitat, TimeOfDay time) {
  static std::map<std::pair<Habitat, TimeOfDay>, Sprite> pictures;
  // The lookup creates an empty sprite on the first request, which is then painted. Map entries do
  // not move, so references handed out earlier stay valid.
  Sprite& picture = pictures[{habitat, time}];
  if (!picture) {
    picture.texture = Paint(kSize, 1.5f, [=](Painter& painter) {
      PaintLand(painter, kPalettes[static_cast<size_t>(habitat)], time == TimeOfDay::Night);
    });
  }
  return picture;
}

}  // namespace content
