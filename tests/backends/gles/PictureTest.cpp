// Draws small scenes through the real graphics driver, and looks at the pixels.
#include <gmock/gmock.h>

#include "platform/core/Log.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/Light.h"
#include "platform/rendering/ParticleSystem.h"
#include "platform/rendering/PostVolume.h"
#include "platform/rendering/Quality.h"
#include "platform/rendering/RenderTexture.h"
#include "platform/rendering/Renderer.h"
#include "platform/rendering/Rendering.h"
#include "platform/rendering/ScreenCapture.h"
#include "platform/rendering/UiDrawList.h"
#include "platform/scene/SceneObject.h"
#include "tools/common/Studio.h"

// Mesa never frees some of its tables, and they count as leaks once SDL has unloaded it. So this one program
// is checked for everything but leaks.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name that the leak checker looks for.
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }

namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// Only red, green and blue are compared, as the conversion to `Vec3` drops alpha. The tolerance of
// 0.04 is about ten steps of an 8-bit channel, which leaves room for rounding.
MATCHER_P(Shows, color, "") {
  *result_listener << "which is " << arg.r << ", " << arg.g << ", " << arg.b;
  return Distance(Vec3(arg), Vec3(color)) < 0.04f;
}

// The fault count is taken after `studio` and `camera` are made, because members are initialised
// in the order of their declaration. So the check in the destructor covers the body of the test,
// not the setting up.
class PictureTest : public testing::Test {
 protected:
  // With a square screen and a view 90 degrees wide, a point x to the side at depth z lands on
  // pixel 50 + 50 * x / z. The tests rely on this: {3, 3, 5} is seen at {80, 80}.
  static constexpr float kSize = 100;

  PictureTest() { camera.clearMode = ClearMode::SolidColor; }
  ~PictureTest() override { EXPECT_EQ(Log::FaultCount(), faultsBefore_); }

  /// A square 2 across that faces the camera.
  static Mesh Square(Color color) {
    Mesh mesh;
    // The corners run clockwise as the camera sees them, which makes this side the front.
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
      // The second texture coordinate is flipped, so that the top of a picture is at the top of
      // the square: corner (-1, -1) gets (0, 1), and corner (-1, 1) gets (0, 0).
      mesh.vertices.push_back({Vec3(corner, 0), -kForward, color, (corner * Vec2(1, -1) + 1.0f) / 2.0f});
    }
    mesh.indices = {0, 1, 2, 0, 2, 3};
    return mesh;
  }

  // Unlit by default, so that a vertex colour reaches the screen unchanged. Passing `{}` gives the
  // material's own defaults instead, as the test of lit surfaces does.
  static Renderer& Add(Mesh mesh, Vec3 position, Material material = {.shading = Shading::Unlit}) {
    SceneObject& object = SceneObject::Create("Square");
    object.SetPosition(position);
    return object.Add<Renderer>(std::make_shared<const Mesh>(std::move(mesh)),
                                std::make_shared<Material>(material));
  }

  static void AddUiSquare(UiDrawList& list, Vec2 low, Vec2 high, Color color) {
    const Rgba8 tint = ToRgba8(color);
    list.AddQuad({low, {0, 1}, tint}, {{low.x, high.y}, {0, 0}, tint}, {high, {1, 0}, tint},
                 {{high.x, low.y}, {1, 1}, tint});
  }

  /// Measured from the bottom left.
  static Color Pixel(Vec2 at) {
    // Every call captures again, so a change made between two calls shows in the second.
    const Bitmap picture = ScreenCapture::Capture();
    // The rows of the bitmap count from the top: on a screen 100 high, y = 80 is read from row 19.
    return ToColor(picture.At(static_cast<int>(at.x), picture.height - 1 - static_cast<int>(at.y)));
  }
  Color Seen(Vec3 point) const { return Pixel(camera.WorldToScreen(point)); }

  Studio studio{Vec2(kSize)};
  Camera& camera = Studio::AddCamera(kZero, kForward, 90);

 private:
  int faultsBefore_ = Log::FaultCount();
};

TEST_F(PictureTest, ThingsAreWhereTheyShouldBeInFrontOfTheSkyAtBothQualities) {
  camera.clearMode = ClearMode::Sky;
  camera.atmosphere = Atmosphere{.zenith = kBlue, .horizon = kWhite, .glow = kBlack};
  // This square covers pixels 70 to 90 and the green one behind it 60 to 100. So {80, 80} also
  // proves that the nearer one wins, while {64, 64} sees only green.
  Add(Square(kRed), {3, 3, 5});
  // A negative scale on one axis reverses the winding of the triangles, which would turn the front
  // into a back face if it were not allowed for.
  Add(Square(kGreen), {6, 6, 10}).Object().SetLocalScale(Vec3(-4, 4, 4));
  Add(Square(kRed), {-3, 0, 5}).Object().SetEuler({0, 180, 0});

  for (const QualityLevel level : {QualityLevel::Low, QualityLevel::High}) {
    Quality::SetLevel(level);
    EXPECT_THAT(Pixel({80, 80}), Shows(kRed));
    EXPECT_THAT(Pixel({64, 64}), Shows(kGreen)) << "a mirrored mesh keeps its front";
    EXPECT_THAT(Pixel({20, 50}), Shows(kWhite)) << "a back face is not drawn";
    EXPECT_LT(Pixel({50, 99}).r, 0.1f) << "the sky deepens upward";
  }
}

TEST_F(PictureTest, OnlyHighQualitySmoothsEdges) {
  // The turn makes the edges cut through pixels. Upright, the square would run from pixel 25 to 75
  // exactly along their borders, and smoothing would leave no grey to count.
  Add(Square(kWhite), {0, 0, 2}).Object().SetEuler({0, 0, 20});
  const auto greyPixels = [] {
    return std::ranges::count_if(ScreenCapture::Capture().pixels,
                                 [](Rgba8 pixel) { return pixel.r > 20 && pixel.r < 235; });
  };
  EXPECT_EQ(greyPixels(), 0);
  Quality::SetLevel(QualityLevel::High);
  EXPECT_GT(greyPixels(), 50);
}

TEST_F(PictureTest, LitSurfacesMatchBakedLightAndTakeLampsAndHaze) {
  // At this haze distance a surface 10 away is practically free of haze, so the first check sees
  // the light alone.
  Atmosphere& air =
      camera.atmosphere.emplace(Atmosphere{.horizon = kBlue, .glow = kBlack, .hazeDistance = 1e6f});
  const Color brown{0.6f, 0.4f, 0.2f, 1};
  Add(Square(brown), {0, 0, 10}, {});
  const Color lit = brown * Color(air.LightOn(-kForward), 1);
  EXPECT_THAT(Pixel({50, 50}), Shows(lit));

  // The surface is now exactly one haze distance away, where half of its colour gives way to that
  // of the horizon.
  air.hazeDistance = 10;
  EXPECT_THAT(Pixel({50, 50}), Shows((lit + kBlue) / 2.0f));

  air.hazeDistance = 1e6f;
  auto& lamp = camera.Object().Add<Light>();
  // The lamp sits at the camera, 10 away with a range of 20, and at half its range it gives a
  // quarter of its light. That adds 0.4 / 4 = 0.1 of green, well above the tolerance of `Shows`.
  lamp.color = kGreen;
  lamp.range = 20;
  EXPECT_THAT(Pixel({50, 50}), Shows(lit + brown * kGreen / 4.0f));
}

TEST_F(PictureTest, TransparentAndAdditiveThingsBlendFromBackToFront) {
  // The squares are added nearest first, so drawing in the order of creation would fail. From back
  // to front, blue plus green is (0, 1, 1), and half red over it is (0.5, 0.5, 0.5). With red
  // before green it would be (0.5, 1, 0.5).
  Add(Square(WithAlpha(kRed, 0.5f)), {0, 0, 3}, {.shading = Shading::Unlit, .blend = Blend::Transparent});
  Add(Square(kGreen), {0, 0, 4}, {.shading = Shading::Unlit, .blend = Blend::Additive});
  Add(Square(kBlue), {0, 0, 5});
  EXPECT_THAT(Pixel({50, 50}), Shows(Color(0.5f, 0.5f, 0.5f, 1)));

  SceneObject& flame = SceneObject::Create("Flame");
  flame.SetPosition({-3, 0, 5});
  auto& sparks = flame.Add<ParticleSystem>();
  sparks.burst = 1;
  sparks.size = {2, 2};
  sparks.startColor = kRed;
  sparks.blend = Blend::Additive;
  sparks.Play();
  EXPECT_THAT(Seen(flame.Position()), Shows(kRed));
}

TEST_F(PictureTest, TexturesAreUprightAndFollowEditsAndSwaps) {
  const auto texture = std::make_shared<Texture>(8, 8, [](Bitmap& bitmap) {
    bitmap = Bitmap(8, 8, kBlue);
    // 32 of the 64 pixels are the first four rows, the upper half of the picture.
    std::fill_n(bitmap.pixels.begin(), 32, ToRgba8(kRed));
  });
  Renderer& square = Add(Square(kWhite), {0, 0, 1}, {.mainTexture = texture, .shading = Shading::Unlit});
  EXPECT_THAT(Pixel({50, 80}), Shows(kRed));
  EXPECT_THAT(Pixel({50, 20}), Shows(kBlue));

  // The texture object stays the same and only its content changes, so the renderer cannot tell by
  // the pointer that it has to load it again.
  texture->Edit() = Bitmap(8, 8, kGreen);
  EXPECT_THAT(Pixel({50, 80}), Shows(kGreen));

  // A new mesh may be given the old one's address, and must not be taken for it.
  square.material->mainTexture = nullptr;
  for (const Color color : {kRed, kBlue, kGreen}) {
    // The old mesh is let go before the new one is allocated. In a single assignment both would
    // exist for a moment, and the address could not be used again.
    square.mesh = nullptr;
    square.mesh = std::shared_ptr<const Mesh>(new Mesh(Square(color)));
    EXPECT_THAT(Pixel({50, 50}), Shows(color));
  }
}

TEST_F(PictureTest, BonesCarryTheirVertices) {
  Mesh mesh = Square(kRed);
  // The second rest pose matches where the neck starts, so the skin is undeformed until the neck
  // moves.
  mesh.restPoses = {{}, {kUp}};
  for (Vertex& vertex : mesh.vertices) {
    vertex.bones = {0, 1};
    // The upper two vertices follow the second bone entirely, and the lower two the first.
    vertex.blend = vertex.position.y > 0;
  }
  Renderer& skin = Add(mesh, {0, 0, 5});
  SceneObject& neck = skin.Object().AddChild("Neck", kUp);
  skin.bones = {skin.Object(), neck};
  EXPECT_THAT(Seen({0, 2.5f, 5}), Shows(kBlack));

  // The neck goes from 1 to 3, which lifts the upper edge from 1 to 3 as well. Height 2.5 is now
  // covered, and the lower edge stays at -1.
  neck.SetLocalPosition(kUp * 3.0f);
  EXPECT_THAT(Seen({0, 2.5f, 5}), Shows(kRed));
  EXPECT_THAT(Seen({0, -0.7f, 5}), Shows(kRed));

  skin.Object().SetPosition({0, 0, 40});
  EXPECT_THAT(Seen({0, 2.2f, 40}), Shows(kRed)) << "also in the simpler mesh that is drawn from afar";
}

TEST_F(PictureTest, AShadowDarkensTheGroundOnceAndSparesItsCaster) {
  constexpr Color kShade{0.5f, 0.5f, 0.5f, 1};
  auto& land = SceneObject::Create("Land").Add<Environment>();
  // The sun stands at 45 degrees, so the middle of a caster, 1 above the ground at z = 6, throws
  // its shadow on z = 5.
  land.atmosphere = {.towardSun = Normalized({0, 1, 1}), .shadow = kShade};
  land.groundHeight = [](float, float) { return -3.0f; };
  Add(Square(kWhite), kZero).Object().SetLocalPose({{0, -3, 5}, FromEuler({90, 0, 0}), Vec3(10)});
  // The two shadows overlap almost wholly. Darkening twice would give 0.25 where `kShade` expects
  // 0.5.
  for (const float z : {6.0f, 6.1f}) Add(Square(kRed), {0, -2, z}).castsShadow = true;

  EXPECT_THAT(Seen({0, -3, 5}), Shows(kShade));
  EXPECT_THAT(Seen({3, -3, 5}), Shows(kWhite));
  EXPECT_THAT(Seen({0, -2.8f, 6}), Shows(kRed));
}

TEST_F(PictureTest, TheXRayEffectNeedsBothItsSwitchesAndSparesXRayMaterials) {
  Add(Square(kWhite), {-2, 0, 5});
  Add(Square(kWhite), {2, 0, 5}, {.tint = kRed, .shading = Shading::XRay, .blend = Blend::Additive});
  auto& volume = camera.Object().Add<PostVolume>();
  EXPECT_THAT(Seen({-2, 0, 5}), Shows(kWhite));

  // The volume alone changed nothing above. Here both switches are on, and further down the volume
  // is turned off while the camera's switch stays on.
  camera.postProcessing = true;
  EXPECT_THAT(Seen({-2, 0, 5}), Shows(volume.highlights));
  EXPECT_GT(Seen({2, 0, 5}).r, 0.35f);

  volume.SetEnabled(false);
  EXPECT_THAT(Seen({-2, 0, 5}), Shows(kWhite));
}

TEST_F(PictureTest, UiIsClippedAndLiesUnderLaterCamerasUnlessItIsAnOverlay) {
  Camera& store = Studio::AddCamera(kZero, kForward, 90);
  store.depth = 1;
  // Clearing only the depth keeps what the first camera and its UI have drawn, so blue remains
  // wherever this camera draws nothing.
  store.clearMode = ClearMode::DepthOnly;
  Add(Square(kGreen), {0, 0, 2});
  Rendering::SetUiPainter([&](const Camera* with, UiDrawList& list) {
    if (with == &camera) AddUiSquare(list, Vec2(0), Vec2(kSize), kBlue);
    // The painter is called with a null camera for the overlay, which lies over both cameras.
    if (with) return;
    // Clipped to the lower right quarter, the half red quad tints {60, 40} but not {60, 60}.
    list.Use(nullptr, {{50, 0}, {kSize, 50}});
    AddUiSquare(list, Vec2(0), Vec2(kSize), WithAlpha(kRed, 0.5f));
  });

  EXPECT_THAT(Pixel({10, 10}), Shows(kBlue));
  EXPECT_THAT(Pixel({60, 60}), Shows(kGreen));
  EXPECT_THAT(Pixel({60, 40}), Shows((kGreen + kRed) / 2.0f));
}

TEST_F(PictureTest, ACamerasTextureShowsItsViewUpright) {
  camera.targetTexture = std::make_shared<RenderTexture>(32, 32);
  camera.backgroundColor = kBlue;
  // The square fills the upper right quarter of the camera's view. If the texture were shown
  // upside down, red would appear at {75, 25}.
  Add(Square(kRed), {1, 1, 2});
  Rendering::SetUiPainter([&](const Camera* with, UiDrawList& list) {
    if (with) return;
    list.Use(camera.targetTexture);
    AddUiSquare(list, Vec2(0), Vec2(kSize), kWhite);
  });
  EXPECT_THAT(Pixel({75, 75}), Shows(kRed));
  EXPECT_THAT(Pixel({75, 25}), Shows(kBlue));
}

TEST_F(PictureTest, AScreenOfOnePixelIsStillDrawn) {
  Add(Square(kRed), {0, 0, 1});
  // Even a size of zero must leave one pixel that can be drawn and read back, here with the
  // smoothing of high quality turned on.
  Screen::Resize({0, 0});
  Quality::SetLevel(QualityLevel::High);
  Rendering::SkipFrames(false);
  studio.Frames(2);
  EXPECT_THAT(Pixel({0, 0}), Shows(kRed));
}

}  // namespace
