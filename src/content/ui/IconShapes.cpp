/*
 * Builds the icons as flat outlines from simple shapes, joined with `|`, cut with `-` and
 * overlapped with `&`. Height grows upwards and angles run anticlockwise from the right. Larger
 * drawings have their own functions, `DrawAll` gathers everything into a map, and `IconShape`
 * looks an icon up there. An icon has a single colour, so inner detail has to be a hole, and the
 * order of joins and cuts decides what a hole goes through.
 */
#include "content/ui/IconShapes.h"

#include <map>

namespace content {
namespace {

constexpr Vec2 kMiddle{50, 50};

// Short names keep each drawing to a few lines.
constexpr auto Circle = Shape::Circle;
constexpr auto Ellipse = Shape::Ellipse;
constexpr auto Box = Shape::Box;
constexpr auto Polygon = Shape::Polygon;
constexpr auto Blob = Shape::Blob;
constexpr auto Line = Shape::Line;
constexpr auto Curve = Shape::Curve;
constexpr auto Arc = Shape::Arc;

/// `count` copies, spread evenly round the middle.
Shape Around(const Shape& spoke, int count) {
  // The spoke itself is the first copy, so a count of 4 adds turns of 90, 180 and 270 degrees.
  Shape all = spoke;
  for (int i = 1; i < count; ++i) all = all | spoke.Turned(360.0f * i / count, kMiddle);
  return all;
}

Shape ArrowHead(Vec2 base, float angle, float size) {
  // Drawn at the origin pointing right, so that it turns about the middle of its flat side before
  // it is moved to `base`.
  return Polygon({{size, 0}, {0, size * 0.85f}, {0, -size * 0.85f}})
      .Grown(2)
      .Turned(angle, {0, 0})
      .Moved(base);
}

/// Clockwise round the middle.
Shape TurningArrow(float radius, float tail, float head, float width) {
  // The arc is drawn anticlockwise from head to tail, so `tail` must be the larger angle: 55 to
  // 335 leaves a gap of 80 degrees. Travelling clockwise, the arrow would point along `head - 90`;
  // 10 degrees more lean it inwards to follow the curve.
  return Arc(kMiddle, radius, head, tail, width) |
         ArrowHead(kMiddle + UnitAt(head) * radius, head - 100, width * 1.6f);
}

Shape Chevron() { return Line({{62, 84}, {29, 50}, {62, 16}}, 16); }
Shape Plus(float reach) { return Around(Line({kMiddle, {50 + reach, 50}}, 16), 4); }
// The Info icon turns this upside down to make its letter, so a change here shows in two icons.
Shape Exclamation() { return Line({{50, 62}, {50, 42}}, 10) | Circle({50, 25}, 6); }

Shape Speaker() { return Polygon({{9, 38}, {9, 62}, {26, 62}, {48, 82}, {48, 18}, {26, 38}}).Grown(3); }

Shape Notes() {
  return Ellipse({24, 21}, {15, 13}) | Ellipse({71, 30}, {15, 13}) |
         Line({{35, 22}, {35, 80}, {82, 89}, {82, 31}}, 8) | Line({{38, 74}, {79, 82}}, 12);
}

Shape Cartridge() {
  // The box keeps only the ellipse's nose, above 68. The case ends at 64, and the gap parts the
  // bullet from it; another gap, from 12 to 16, sets off the rim.
  return (Ellipse({50, 62}, {10, 34}) & Box({0, 68}, {100, 100}, 0)) |
         Polygon({{40, 64}, {60, 64}, {64, 55}, {64, 16}, {36, 16}, {36, 55}}) | Box({34, 4}, {66, 12}, 2);
}

Shape Stag() {
  const Shape antler = Curve({{55, 52}, {66, 62}, {81, 71}, {89, 84}, {88, 96}}, 7.5f, 3) |
                       Curve({{62, 59}, {60, 70}, {62, 80}}, 5.5f, 3) |
                       Curve({{75, 68}, {73, 80}, {76, 92}}, 5.5f, 3) |
                       Curve({{83, 73}, {91, 74}, {97, 80}}, 5, 3);
  const Shape ear = Blob({{62, 43}, {71, 52}, {86, 53}, {80, 42}, {70, 38}});
  const Shape head =
      Blob({{50, 55}, {63, 51}, {67, 37}, {60, 21}, {57, 7}, {50, 3}, {43, 7}, {40, 21}, {33, 37}, {37, 51}});
  // Only the right antler, ear and eye are drawn, then mirrored about the centre line. The eyes
  // are tilted before mirroring, so that they slant opposite ways.
  return (head | (antler | ear).Mirrored(50)) -
         Ellipse({58.5f, 35}, {2.4f, 4}).Turned(-25, {58.5f, 35}).Mirrored(50);
}

Shape Paw() {
  const Shape toes =
      Ellipse({64, 74}, {11, 16}).Turned(-10, {64, 74}) | Ellipse({85, 52}, {10, 14}).Turned(-25, {85, 52});
  // The two toes on the right are mirrored to make four; the pad is already symmetrical.
  return Blob({{50, 52}, {64, 44}, {77, 24}, {68, 10}, {50, 14}, {32, 10}, {23, 24}, {36, 44}}) |
         toes.Mirrored(50);
}

Shape Skull() {
  const Shape holes = (Circle({66, 52}, 11) | Line({{57, 6}, {57, 19}}, 4.5f)).Mirrored(50) |
                      Polygon({{50, 42}, {56, 30}, {44, 30}});
  // The holes are cut after the jaw is joined, because the gaps between the teeth must go through
  // it.
  return (Ellipse({50, 58}, {40, 36}) | Box({28, 7}, {72, 40}, 8)) - holes;
}

Shape Lungs() {
  const Shape lobe = Blob({{67, 76}, {81, 64}, {92, 38}, {92, 14}, {78, 11}, {61, 21}, {59, 40}, {59, 64}});
  return Line({{50, 92}, {50, 62}}, 9) | (lobe | Line({{50, 62}, {63, 50}}, 7)).Mirrored(50);
}

Shape XRay() {
  // One bracket in the top left corner, turned three times, frames the whole sheet.
  const Shape corners = Around(Line({{8, 72}, {8, 92}, {28, 92}}, 7), 4);
  const Shape ribs = Curve({{50, 72}, {61, 72}, {69, 66}}, 7, 6) |
                     Curve({{50, 57}, {65, 57}, {76, 49}}, 7, 6) |
                     Curve({{50, 42}, {63, 41}, {72, 32}}, 7, 6);
  return corners | Line({{50, 81}, {50, 20}}, 8) | ribs.Mirrored(50);
}

Shape Grenade() {
  const Shape grooves =
      Line({{10, 48}, {80, 48}}, 4) | Line({{10, 28}, {80, 28}}, 4) | Ellipse({46, 38}, {11, 44}).Outline(4);
  // The grooves are cut from the body alone, before the neck, lever and ring are joined, or they
  // would slice through those too.
  return (Ellipse({46, 38}, {28, 33}) - grooves) | Box({35, 73}, {58, 90}, 3) |
         Curve({{54, 87}, {70, 81}, {82, 60}, {84, 38}}, 8, 6) | Circle({24, 82}, 9).Outline(4.5f);
}

Shape Knife() {
  // Half an ellipse gives a straight back at 42 and a curved edge that meets it at the tip.
  // Upright, the knife runs from -4 to 106, more than the sheet holds; it fits only once turned
  // onto the diagonal.
  const Shape blade = Ellipse({42, 56}, {20, 50}) & Box({42, 38}, {70, 110}, 0);
  return (blade | Box({33, 29}, {68, 35}, 3) | Box({42, -4}, {58, 26}, 6)).Turned(-45, kMiddle);
}

Shape Hand() {
  // The first finger reaches to 88 and the others to 58, 54 and 48, so the hand points. Their
  // lower ends lie inside the palm, which tops out at 46, so that no seam shows.
  return Line({{42, 88}, {42, 40}}, 15) | Line({{57, 58}, {57, 40}}, 14) | Line({{70, 54}, {70, 36}}, 13) |
         Line({{82, 48}, {82, 30}}, 12) | Box({35, 5}, {88, 46}, 17) | Line({{19, 42}, {42, 16}}, 15);
}

Shape Gift() {
  const Shape bow = Ellipse({66, 83}, {13, 7}).Outline(6).Turned(28, {66, 83}).Mirrored(50);
  // The ribbon is a slot through lid and box. The bow is joined afterwards, so the slot does not
  // split it.
  return ((Box({9, 53}, {91, 72}, 4) | Box({16, 6}, {84, 48}, 5)) - Box({45, 0}, {55, 80}, 0)) | bow;
}

Shape Trophy() {
  // Cutting the ellipse off at 92 gives the cup a flat rim. The stem rises to 40, past the cup's
  // lowest point at 34, so the two stay joined.
  const Shape cup = Ellipse({50, 76}, {27, 42}) & Box({0, 0}, {100, 92}, 0);
  return (cup - Shape::Star({50, 67}, 5, 14, 6)) |
         Curve({{74, 82}, {90, 81}, {87, 63}, {70, 53}}, 7, 7).Mirrored(50) | Box({44, 16}, {56, 40}, 0) |
         Box({28, 7}, {72, 20}, 4);
}

Shape Gamepad() {
  const Shape body = Box({14, 36}, {86, 78}, 20) | Line({{76, 60}, {83, 33}}, 27).Mirrored(50);
  // The pad is shrunk about the middle and then moved, which puts its centre at 31, 57.
  return body - (Plus(36).Scaled(0.3f, kMiddle).Grown(1).Moved({-19, 7}) | Circle({65, 52}, 5) |
                 Circle({75, 62}, 5));
}

Shape NoSignal() {
  const Shape waves = Circle({50, 20}, 9) | Arc({50, 20}, 29, 48, 132, 11) | Arc({50, 20}, 54, 45, 135, 11);
  const Shape slash = Line({{18, 88}, {82, 14}}, 9);
  // Cutting a wider slash first leaves a clear margin of 5 on either side of the real one. Without
  // it the slash would melt into the waves.
  return (waves - slash.Grown(5)) | slash;
}

Shape Truck() {
  const Shape wheels = Circle({74, 29}, 12).Mirrored(50);
  const Shape body = Polygon({{7, 32}, {7, 74}, {58, 74}, {70, 55}, {93, 51}, {93, 32}}).Grown(3);
  const Shape windows = Box({14, 55}, {32, 69}, 2) | Polygon({{38, 55}, {38, 69}, {54, 69}, {63, 55}});
  // The grown wheels cut arches 4 wider than the tyres. Shrinking them by 7.5 leaves a hub hole of
  // radius 4.5.
  return (body - windows - wheels.Grown(4)) | (wheels - wheels.Grown(-7.5f));
}

// An arc may pass 360 to cross the right-hand side: Exit's runs from 130 to 410, which leaves its
// gap at the top, between 50 and 130. The Settings bars reach right across the middle, so eight of
// them coincide in pairs and make eight teeth.
std::map<Icon, Shape> DrawAll() {
  const Shape ring = Circle(kMiddle, 40).Outline(9);
  return {
      {Icon::Play, Polygon({{28, 18}, {28, 82}, {82, 50}}).Grown(7)},
      {Icon::Pause, Box({20, 12}, {42, 88}, 6).Mirrored(50)},
      {Icon::Back, Chevron()},
      {Icon::Next, Chevron().Flipped(50)},
      {Icon::Close, Plus(40).Turned(45, kMiddle)},
      {Icon::Check, Line({{14, 49}, {39, 24}, {86, 76}}, 16)},
      {Icon::Home, (Polygon({{8, 52}, {50, 90}, {92, 52}}).Grown(3) | Box({19, 8}, {81, 56}, 5)) -
                       Box({40, -9}, {60, 40}, 5)},
      {Icon::Retry, TurningArrow(32, 335, 55, 13)},
      {Icon::Settings, (Circle(kMiddle, 34) | Around(Box({40, 4}, {60, 96}, 4), 8)) - Circle(kMiddle, 15)},
      {Icon::Exit, Arc({50, 46}, 35, 130, 410, 12) | Line({{50, 90}, {50, 52}}, 12)},
      {Icon::Levels, Polygon({{6, 12}, {6, 78}, {31, 89}, {31, 23}}).Mirrored(50) |
                         Polygon({{37, 23}, {37, 89}, {63, 77}, {63, 11}})},
      {Icon::Store, Line({{7, 86}, {20, 86}, {33, 34}, {80, 34}}, 8) |
                        Polygon({{26, 73}, {91, 73}, {83, 49}, {32, 49}}).Grown(3) | Circle({39, 15}, 8) |
                        Circle({74, 15}, 8)},
      {Icon::Gift, Gift()},
      {Icon::Video, Box({3, 15}, {97, 85}, 16) - Polygon({{41, 35}, {41, 65}, {66, 50}}).Grown(3)},
      {Icon::Lock, (Box({16, 6}, {84, 58}, 10) | Box({29, 40}, {71, 89}, 21).Outline(11)) -
                       (Circle({50, 37}, 8) | Line({{50, 35}, {50, 21}}, 7))},
      {Icon::Star, Shape::Star({50, 47}, 5, 44, 21).Grown(4)},
      {Icon::Trophy, Trophy()},
      {Icon::Leaderboard, Box({5, 8}, {32, 46}, 4) | Box({37, 8}, {63, 60}, 4) | Box({68, 8}, {95, 34}, 4) |
                              Shape::Star({50, 80}, 5, 15, 7).Grown(1)},
      {Icon::Share, Line({{74, 80}, {24, 50}, {74, 20}}, 8) | Circle({74, 80}, 15) | Circle({24, 50}, 15) |
                        Circle({74, 20}, 15)},
      {Icon::Mail, Box({5, 17}, {95, 83}, 10) - Line({{16, 70}, {50, 44}, {84, 70}}, 8)},
      {Icon::Games, Gamepad()},
      {Icon::Download, Line({{50, 88}, {50, 56}}, 14) | ArrowHead({50, 57}, -90, 26) |
                           Line({{12, 32}, {12, 12}, {88, 12}, {88, 32}}, 10)},
      {Icon::Offline, NoSignal()},
      {Icon::Info, Circle(kMiddle, 45) - Exclamation().Turned(180, {50, 48})},
      {Icon::Warning, Polygon({{11, 17}, {89, 17}, {50, 85}}).Grown(7) - Exclamation()},
      {Icon::Vehicle, Truck()},
      {Icon::Sound, Speaker() | Arc({48, 50}, 22, -42, 42, 8) | Arc({48, 50}, 41, -48, 48, 8)},
      {Icon::Music, Notes()},
      {Icon::SoundOff, Speaker() | Line({{62, 32}, {90, 68}}, 9) | Line({{62, 68}, {90, 32}}, 9)},
      {Icon::MusicOff, (Notes() - Line({{8, 92}, {92, 8}}, 20)) | Line({{14, 86}, {86, 14}}, 8)},
      {Icon::Graphics, Box({9, 18}, {91, 82}, 9).Outline(8) |
                           Polygon({{20, 29}, {39, 58}, {53, 39}, {63, 50}, {80, 29}}) | Circle({68, 64}, 7)},
      {Icon::Clock, Circle({50, 44}, 35).Outline(9) | Line({{50, 64}, {50, 44}, {64, 35}}, 8) |
                        Line({{39, 93}, {61, 93}}, 9) | Line({{77, 72}, {84, 79}}, 9)},
      {Icon::Deer, Stag()},
      {Icon::Paw, Paw()},
      {Icon::Heart,
       Circle({70, 64}, 25).Mirrored(50) | Polygon({{50, 11}, {85, 48.5f}, {50, 66}, {15, 48.5f}}).Grown(3)},
      {Icon::Skull, Skull()},
      {Icon::Lungs, Lungs()},
      {Icon::XRay, XRay()},
      {Icon::Crosshair,
       Circle(kMiddle, 33).Outline(8) | Around(Line({{50, 70}, {50, 94}}, 8), 4) | Circle(kMiddle, 6)},
      {Icon::Scope, ring | Around(Line({{50, 64}, {50, 88}}, 6), 4) | Circle(kMiddle, 4)},
      {Icon::Bullet, Cartridge().Turned(-35, kMiddle)},
      {Icon::Reload, TurningArrow(37, 375, 82, 8) | Cartridge().Scaled(0.48f, kMiddle)},
      {Icon::Grenade, Grenade()},
      {Icon::Knife, Knife()},
      {Icon::Hand, Hand()},
      {Icon::Mouse, (Box({21, 5}, {79, 95}, 28) - Line({{10, 54}, {90, 54}}, 5) -
                     Line({{50, 54}, {50, 99}}, 5) - Line({{50, 68}, {50, 80}}, 16)) |
                        Line({{50, 68}, {50, 80}}, 8)},
  };
}

}  // namespace

Shape IconShape(Icon icon) {
  // Drawn once, at the first call, and kept. The coins and `Count` have no entry, and `at` throws
  // for them.
  static const std::map<Icon, Shape> kShapes = DrawAll();
  return kShapes.at(icon);
}

}  // namespace content
