/*
 * Paints the icons, screenshots and video frames of the promoted sample apps from plain shapes and
 * gathers them into one catalogue. `MakeSampleApps` walks `kApps`; a row's hero function is drawn
 * on a tile for the icon and inside `DrawPicture` for the larger pictures. A video derives the
 * phase from the time, while a screenshot fixes it. Heights are measured upwards from the bottom
 * edge, and no state is kept between pictures.
 */
#include "content/services/SampleApps.h"

#include "content/kit/Painter.h"
#include "platform/rendering/Texture.h"
#include "platform/rendering/VideoClip.h"

namespace content {
namespace {

constexpr float kVideoSeconds = 6;

struct Daylight {
  Color zenith, horizon, sun, land;
};

constexpr Daylight kDawn{Rgb(0x4a78b5), Rgb(0xffd9a0), Rgb(0xfff6d8), Rgb(0x1d4a5c)};
constexpr Daylight kNoon{Rgb(0x3d9be0), Rgb(0xd4f1f4), Rgb(0xffffff), Rgb(0x2c6b45)};
constexpr Daylight kDusk{Rgb(0x4b2a6e), Rgb(0xff9a55), Rgb(0xffe3a0), Rgb(0x3a1c3c)};

/// Draws an app's hero around `at`. `phase` runs from 0 to 1 over the length of a video.
using Hero = void (*)(Painter& painter, Vec2 at, float phase);

// The corners are relative to `at`, so a hero is described once and can be placed anywhere.
Shape Outline(Vec2 at, Shape::Points corners) { return Shape::Polygon(std::move(corners)).Moved(at); }

void DrawBoat(Painter& painter, Vec2 at, float phase) {
  // Two full swells fit in a video, and the sine is zero at phase 0 and 1, so the boat lies level
  // at both ends. At phase 0.125 the sine is 1, which lifts the boat by 2 units at its fullest
  // tilt.
  const float swell = std::sin(4 * kPi * phase);
  const auto afloat = [&](const Shape& shape) { return shape.Turned(4 * swell, at).Moved({0, 2 * swell}); };
  painter.Fill(afloat(Outline(at, {{3, -4}, {50, -4}, {3, 84}})), kWhite);
  painter.Fill(afloat(Outline(at, {{-3, -4}, {-3, 68}, {-42, -4}})), Rgb(0xffb530));
  painter.Fill(afloat(Outline(at, {{-52, -11}, {56, -11}, {38, -30}, {-40, -30}}).Grown(2)), Rgb(0xd9483b));
}

void DrawCar(Painter& painter, Vec2 at, float /*phase*/) {
  const Shape body = Outline(at, {{-58, -12}, {60, -12}, {58, 4}, {28, 11}, {12, 32}, {-32, 32}, {-56, 10}});
  painter.Fill(body.Grown(3), Rgb(0xffc233));
  painter.Fill(Outline(at, {{-42, 12}, {20, 12}, {9, 27}, {-29, 27}}), Rgb(0x24384a));
  for (const float x : {-34.0f, 36.0f}) {
    painter.Fill(Shape::Circle(at + Vec2(x, -16), 16), Rgb(0x16181c));
    painter.Fill(Shape::Circle(at + Vec2(x, -16), 7), Rgb(0xdfe5ea));
  }
}

void DrawBalloon(Painter& painter, Vec2 at, float /*phase*/) {
  const Shape envelope =
      Shape::Circle(at + Vec2(0, 44), 42) | Outline(at, {{-32, 17}, {32, 17}, {10, -10}, {-10, -10}});
  painter.Fill(envelope, Rgb(0xf0533f));
  // The stripes are intersected with the envelope so that they cannot spill past its edge. Their
  // order matters: the narrow red one goes over the pale one.
  painter.Fill(envelope & Shape::Ellipse(at + Vec2(0, 38), {24, 52}), Rgb(0xfff3dc));
  painter.Fill(envelope & Shape::Ellipse(at + Vec2(0, 38), {9, 52}), Rgb(0xf0533f));
  painter.Fill(Shape::Box(at + Vec2(-9, -30), at + Vec2(9, -15), 3), Rgb(0x7a4a22));
}

struct SampleApp {
  const char* name;
  const char* slug;
  Hero hero;
  /// How high the hero is in a picture.
  float altitude;
  Color ground;
  /// The fixed app has the video; the others have slideshows.
  bool isFixed = false;
};

constexpr SampleApp kApps[] = {
    {"Sample Sails", "sample-sails", DrawBoat, 72, Rgb(0x2f86b5), true},
    {"Sample Rally", "sample-rally", DrawCar, 62, Rgb(0xa8703c)},
    {"Sample Skies", "sample-skies", DrawBalloon, 140, Rgb(0x5f9e45)},
};

/// A line of peaks that repeats with the picture's width, so that it can scroll for ever.
Shape Ridge(float foot, float height, int peaks, float scroll) {
  const float pitch = kPromoPictureSize.x / peaks;
  Shape::Points outline{{-scroll, 0}};
  // Two points to a peak, over two picture widths: 3 peaks give a pitch of 160 and 13 points, 80
  // apart, from 0 to 960 before scrolling. The outline therefore covers the picture as long as
  // `scroll` stays between 0 and 480.
  for (int i = 0; i <= 4 * peaks; ++i) {
    // Even points are the dips; odd ones reach between 0.3 and 1 of `height`. The remainder by `2
    // * peaks` gives the second width the same heights as the first, which hides the seam.
    const float rise = i % 2 == 0 ? 0.3f : 0.65f + 0.35f * std::sin(2.4f * (i % (2 * peaks)));
    const float x = i * pitch / 2 - scroll;
    outline.push_back({x, foot + height * rise});
  }
  outline.push_back({outline.back().x, 0});
  return Shape::Polygon(std::move(outline));
}

void DrawPicture(Painter& painter, const SampleApp& app, const Daylight& light, float across, float phase) {
  constexpr float kHorizon = 84;
  const Vec2 size = kPromoPictureSize;
  painter.Fill(painter.Sheet(), Ink::Vertical(kHorizon, light.horizon, size.y, light.zenith));
  // The sun mirrors the hero: with `across` at 0.3 the hero is at 144 and the sun at 336.
  painter.Fill(Shape::Circle({size.x * (1 - across), 196}, 26), light.sun, 5);
  // The far ridge follows `across`, which a video holds at 0.4, so there it stands still while the
  // near ridge scrolls one whole width with `phase`. Its larger share of the horizon's colour
  // makes it look farther off.
  painter.Fill(Ridge(kHorizon, 110, 3, across * size.x), Lerp(light.land, light.horizon, 0.55f));
  painter.Fill(Ridge(kHorizon, 52, 5, phase * size.x), Lerp(light.land, light.horizon, 0.2f));
  painter.Fill(
      Shape::Box({-1, -1}, {size.x + 1, kHorizon}),
      Ink::Vertical(0, Lerp(app.ground, light.land, 0.5f), kHorizon, Lerp(app.ground, light.horizon, 0.3f)));
  for (int i = 0; i < 9; ++i) {
    // The streaks drift left and wrap every 540 units, the width plus 60. The longest is 56, so
    // each one jumps back while out of sight. Over a video they travel 1080, two whole rounds, and
    // end where they began.
    const Vec2 start{std::fmod(i * 131 + 2 * (1 - phase) * (size.x + 60), size.x + 60) - 60, 8 + 8.0f * i};
    painter.Fill(Shape::Line({start, start + Vec2(56 - 4 * i, 0)}, 2), WithAlpha(kWhite, 0.22f));
  }
  app.hero(painter, {across * size.x, app.altitude}, phase);
}

Sprite IconOf(const SampleApp& app) {
  return {Paint({160, 160}, 1, [app](Painter& painter) {
    const Shape tile = Shape::Box({2, 2}, {158, 158}, 34);
    painter.Fill(tile, Ink::Vertical(30, kNoon.horizon, 160, kNoon.zenith));
    painter.Fill(tile & Shape::Box({0, 0}, {160, 40}), app.ground);
    app.hero(painter, {80, 56}, 0);
  })};
}

Sprite ScreenshotOf(const SampleApp& app, const Daylight& light, float across) {
  return {Paint(kPromoPictureSize, 1.5f,
                [=](Painter& painter) { DrawPicture(painter, app, light, across, across); })};
}

std::shared_ptr<const VideoClip> VideoOf(const SampleApp& app) {
  const auto paint = [app](float seconds, Bitmap& frame) {
    // The scale comes from the frame, so the design units fill a frame of another size too: one
    // 960 wide gives 2.
    Painter painter(kPromoPictureSize, frame.width / kPromoPictureSize.x);
    DrawPicture(painter, app, kDawn, 0.4f, seconds / kVideoSeconds);
    painter.CopyTo(frame);
  };
  return std::make_shared<VideoClip>(
      VideoClip{.length = kVideoSeconds, .framesPerSecond = 15, .paint = paint});
}

}  // namespace

std::shared_ptr<const Korvel::PromoAppsAsset> MakeSampleApps() {
  auto catalogue = std::make_shared<Korvel::PromoAppsAsset>();
  for (const SampleApp& app : kApps) {
    const auto link = [&](const std::string& store) {
      return "https://example.com/" + store + "/" + app.slug;
    };
    Korvel::PromoApp entry{app.name, link("ios"), link("android"), link("amazon"), IconOf(app)};
    entry.isFixed = app.isFixed;
    if (app.isFixed) {
      entry.promoVideo = VideoOf(app);
    } else {
      entry.appScreenshots = {ScreenshotOf(app, kDusk, 0.3f), ScreenshotOf(app, kNoon, 0.65f),
                              ScreenshotOf(app, kDawn, 0.42f)};
    }
    catalogue->promoApps.push_back(std::move(entry));
  }
  return catalogue;
}

}  // namespace content
