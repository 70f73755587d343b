/*
 * Checks painted pixels against geometry: the summed alpha of a shape must match its true area. A
 * second test covers when the painting runs, which way is up and what colour transparent pixels
 * carry.
 */
#include "content/kit/Painter.h"

#include <gtest/gtest.h>

namespace content {
namespace {

TEST(Painter, CoversEachShapesTrueArea) {
  const Shape square = Shape::Box({20, 20}, {60, 60});
  const Shape disc = Shape::Circle({60, 60}, 20);
  // The disc is centred on the square's corner, so a quarter of it, 100 pi, overlaps. The moved
  // square keeps only 20 by 20 on the canvas.
  const std::pair<Shape, float> cases[] = {
      {square.Turned(30, {50, 50}), 1600},
      {Shape::Ellipse({50, 50}, {45, 10}), kPi * 450},
      {Shape::Polygon({{10, 10}, {90, 10}, {50, 40}, {90, 90}, {10, 90}}), 6400 - 1600},
      {Shape::Arc({50, 50}, 30, 45, 315, 10), 1.5f * kPi * 300 + kPi * 25},
      {square | disc, 1600 + kPi * 300},
      {square - disc, 1600 - kPi * 100},
      {square.Moved({-40, 60}), 400},
  };
  for (const auto& [shape, area] : cases) {
    const auto texture =
        Paint({100, 100}, 2, [shape = shape](Painter& painter) { painter.Fill(shape, kWhite); });
    float covered = 0;
    // At scale 2 a unit of area is 4 pixels.
    for (const Rgba8 pixel : texture->Pixels().pixels) covered += pixel.a / 255.0f / 4;
    EXPECT_NEAR(covered, area, area * 0.01f);
  }
}

TEST(Painter, PaintsLateTheRightWayUpAndWithoutADarkFringe) {
  int runs = 0;
  const auto texture = Paint({10, 10}, 1, [&runs](Painter& painter) {
    ++runs;
    painter.Fill(Shape::Box({0, 5}, {10, 10}), Rgb(0xff8000));
  });
  EXPECT_EQ(runs, 0);
  // Row 1 shows y from 8 to 9, so rows count down from the top. This first read triggers the
  // painting.
  EXPECT_EQ(texture->Pixels().At(5, 1), (Rgba8{255, 128, 0, 255}));
  EXPECT_EQ(texture->Pixels().At(5, 5), (Rgba8{255, 128, 0, 0}));
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace content
