/*
 * Paints the forest backdrop once, from back to front: sky and sun, mountains, then four wooded
 * ridges, each nearer and darker than the one before. Later layers hide the lower edges of earlier
 * ones, so the order of painting and the heights depend on each other. One random generator with a
 * fixed seed runs through the ridges, which makes the picture the same in every run.
 */
#include "content/kit/Painter.h"
#include "content/ui/Surfaces.h"
#include "platform/core/Random.h"

namespace content::surfaces {
namespace {

constexpr Vec2 kSize = Canvas::kDesignSize;
constexpr Vec2 kSun{1040, 418};

/// One line of wooded hills. The mist lies at its foot.
struct Ridge {
  // The mean level of the ground; the ground departs from it by at most 1.4 times `swell`.
  float height;
  float swell;
  float treeHeight;
  Color crest;
  Color foot;
};

// Listed from the farthest to the nearest, which is the order they are painted in.
constexpr Ridge kRidges[] = {
    {300, 26, 34, Rgb(0x3f6b55), Rgb(0x5c8062)},
    {225, 34, 62, Rgb(0x27503f), Rgb(0x3a624b)},
    {135, 30, 105, Rgb(0x16382b), Rgb(0x214535)},
    {40, 22, 170, Rgb(0x0b2019), Rgb(0x0a1c15)},
};

// `side` is the right-hand outline from the trunk up, in fractions of the height. It is followed
// by the tip and then by its own mirror image in reverse, so the corners run round the tree in one
// loop.
Shape Fir(Vec2 foot, float height) {
  constexpr int kTiers = 5;
  Shape::Points side{{0.02f, -0.2f}, {0.02f, 0.08f}};
  for (int tier = 0; tier < kTiers; ++tier) {
    const float up = static_cast<float>(tier) / kTiers;
    side.push_back({0.23f * (1 - up) + 0.01f, 0.06f + 0.84f * up});
    // The notch lies higher than the next tier's tip, 0.27 against 0.228 for the first pair, so
    // the branches droop. The last tier has none and runs straight to the top.
    if (tier + 1 < kTiers) side.push_back({0.11f * (1 - up), 0.27f + 0.84f * up});
  }
  Shape::Points corners;
  for (const Vec2 point : side) corners.push_back(foot + point * height);
  corners.push_back(foot + Vec2(0, height));
  for (auto point = side.rbegin(); point != side.rend(); ++point) {
    corners.push_back(foot + Vec2(-point->x, point->y) * height);
  }
  return Shape::Polygon(std::move(corners));
}

void PaintSky(Painter& painter) {
  const Ink dusk = Ink::Vertical(330, Rgb(0x7c9464), 700, Rgb(0x12322e));
  // The gradient starts at a radius of -260, so it is already partly spent at the sun's centre and
  // the light stays below full strength.
  const Ink light = Ink::Radial(kSun, -260, Rgb(0xffc868, 1), 520, Rgb(0xe8a040, 0));
  // The sky may stop at 240 because the farthest ridge does not sink below 300 - 1.4 * 26 = 263.6.
  painter.Fill(Shape::Box({-9, 240}, kSize + 9.0f), dusk);
  painter.Fill(Shape::Circle(kSun, 520) & Shape::Box({0, 240}, kSize + 9.0f), light);
  painter.Fill(Shape::Circle(kSun, 52), Rgb(0xffe6a8), 5);
}

void PaintMountains(Painter& painter) {
  // The skyline from left to right; the last two points close the shape along its base.
  const Shape::Points peaks{{-20, 400},  {90, 470},   {170, 428},  {300, 540}, {380, 470},  {430, 492},
                            {560, 392},  {650, 425},  {790, 350},  {900, 372}, {1010, 360}, {1180, 450},
                            {1225, 425}, {1300, 490}, {1300, 230}, {-20, 230}};
  painter.Fill(Shape::Polygon(peaks), Ink::Vertical(290, Rgb(0x7d9468), 520, Rgb(0x3a6455)));
  const Ink lit = Ink::Vertical(340, Rgb(0xe0c47c, 0), 540, Rgb(0xe0c47c, 0.3f));
  // The lit patches lie on the slopes that face the sun at x 1040, and they reuse corners of the
  // skyline. A peak that is moved needs its patch moved too.
  painter.Fill(Shape::Polygon({{300, 540}, {380, 470}, {430, 340}, {335, 400}, {322, 465}}), lit);
  painter.Fill(Shape::Polygon({{430, 492}, {560, 392}, {560, 330}, {470, 380}, {452, 440}}), lit);
  painter.Fill(Shape::Polygon({{90, 470}, {170, 428}, {190, 330}, {118, 400}}), lit);
  painter.Fill(Shape::Polygon({{1180, 450}, {1010, 360}, {1120, 330}, {1160, 395}}), lit);
}

// Draws from `rng` for the phase, then for the trees' heights and spacing. One more or one fewer
// draw changes everything painted after it.
void PaintRidge(Painter& painter, const Ridge& ridge, Rng& rng) {
  constexpr float kDepth = 190;
  const float phase = rng.Range(0.0f, 2 * kPi);
  const auto ground = [=](float x) {
    return ridge.height + ridge.swell * (std::sin(x / 210 + phase) + 0.4f * std::sin(x / 83 + 2 * phase));
  };
  const Ink ink =
      Ink::Vertical(ridge.height - 70, ridge.foot, ridge.height + ridge.treeHeight / 2, ridge.crest);
  // The shape is negative below the ground line. It ends 190 under the ridge's height, where the
  // next ridge must cover it: the first ends at 110, while the second's ground stays above 177.
  painter.Fill({[=](Vec2 point) { return point.y - ground(point.x); },
                {{0, ridge.height - kDepth}, {kSize.x, ridge.height + 2 * ridge.swell}}},
               ink);
  for (float x = 0; x < kSize.x; x += ridge.treeHeight * rng.Range(0.16f, 0.42f)) {
    // The wood opens toward the middle, where the screens have their say.
    const float fromMiddle = std::abs(2 * x / kSize.x - 1);
    // The foot is sunk into the ground and the ink is the hill's own, so no seam shows. The size
    // factor runs from 0.55 in the middle to 1.25 at the sides.
    painter.Fill(Fir({x, ground(x) - ridge.treeHeight * 0.14f},
                     ridge.treeHeight * rng.Range(0.75f, 1.25f) * (0.55f + 0.7f * fromMiddle)),
                 ink);
  }
}

}  // namespace

const Sprite& Forest() {
  static const Sprite kPicture{Paint(kSize, 1, [](Painter& painter) {
    Rng rng(7);
    PaintSky(painter);
    PaintMountains(painter);
    for (const Ridge& ridge : kRidges) PaintRidge(painter, ridge, rng);
  })};
  return kPicture;
}

}  // namespace content::surfaces
