/*
 * Sets up small scenes and checks the plan that Rendering makes of them, so that the order of
 * cameras, the culling, the lights and the draw counts are tested without looking at a picture.
 * PlanFrame takes the scene as it stands, so a test can change one thing and simply plan again.
 * The fixture's helpers add cameras and triangles and boil the plan down to a list of depths or a
 * count of meshes.
 */
#include "platform/rendering/FramePlan.h"

#include <gmock/gmock.h>

#include "platform/rendering/Light.h"
#include "platform/rendering/ParticleSystem.h"
#include "platform/rendering/Quality.h"
#include "platform/rendering/RenderTexture.h"
#include "platform/rendering/Renderer.h"
#include "platform/rendering/Rendering.h"
#include "tests/support/EngineTest.h"

namespace {

using testing::ElementsAre;

class FramePlanTest : public EngineTest {
 protected:
  /// Its place along X tells its view from the others.
  static Camera& AddCamera(float depth, ClearMode clearMode = ClearMode::Sky, std::string tag = {}) {
    SceneObject& object = SceneObject::Create("Camera");
    object.SetTag(std::move(tag));
    object.SetPosition(kRight * depth);
    auto& camera = object.Add<Camera>();
    camera.depth = depth;
    camera.clearMode = clearMode;
    return camera;
  }

  // A triangle 2 wide and 2 high around the given place, with a mesh of its own and flat in Z.
  static Renderer& AddTriangle(Vec3 position) {
    Mesh mesh;
    mesh.AddTriangle({-1, -1, 0}, {0, 1, 0}, {1, -1, 0}, kWhite);
    SceneObject& object = SceneObject::Create("Triangle");
    object.SetPosition(position);
    return object.Add<Renderer>(std::make_shared<const Mesh>(std::move(mesh)));
  }

  static std::vector<float> DepthsDrawn() {
    std::vector<float> depths;
    for (const PlannedView& view : Rendering::PlanFrame().views) depths.push_back(view.eye.x);
    return depths;
  }

  // Counts the first view only, and at() throws if no camera draws, so a test needs a camera
  // before it asks.
  static size_t MeshesSeen() { return Rendering::PlanFrame().views.at(0).opaque.size(); }
};

TEST_F(FramePlanTest, CamerasDrawByDepthAndHiddenOnesNotAtAll) {
  AddCamera(2, ClearMode::DepthOnly);
  AddCamera(1);
  EXPECT_THAT(DepthsDrawn(), ElementsAre(1, 2));

  Camera& bullet = AddCamera(5);
  AddCamera(9, ClearMode::DepthOnly);
  AddCamera(7, ClearMode::SolidColor).targetTexture = std::make_shared<RenderTexture>(8, 8);
  // The camera with a texture goes first whatever its depth. The one at 5 clears the whole screen,
  // so those at 1 and 2 beneath it are left out, while the one at 9 clears only depth and draws on
  // top.
  EXPECT_THAT(DepthsDrawn(), ElementsAre(7, 5, 9));

  bullet.SetEnabled(false);
  // With the covering camera off, those at 1 and 2 are drawn again.
  EXPECT_THAT(DepthsDrawn(), ElementsAre(7, 1, 2, 9));
}

TEST_F(FramePlanTest, TheMainCameraIsTheFirstLiveOneWithTheTag) {
  AddCamera(0);
  EXPECT_FALSE(Camera::Main());
  Camera& first = AddCamera(1, ClearMode::Sky, Camera::kMainTag);
  Camera& second = AddCamera(2, ClearMode::Sky, Camera::kMainTag);
  EXPECT_EQ(Camera::Main().Get(), &first);

  first.Object().SetActive(false);
  EXPECT_EQ(Camera::Main().Get(), &second);
  second.Object().Destroy();
  Frames();
  EXPECT_FALSE(Camera::Main());
}

TEST_F(FramePlanTest, WorldToScreenAgreesWithWhatIsDrawn) {
  // Unequal sides and a camera turned on all three axes, so that mixing up width and height or the
  // order of turns would show. The 500 and 200 below are half of each side.
  Screen::Resize({1000, 400});
  Camera& camera = AddCamera(3);
  camera.fieldOfView = 35;
  camera.Object().SetEuler({12, 40, 5});
  const PlannedView view = Rendering::PlanFrame().views.at(0);

  const Vec3 point{20, -2, 17};
  const Vec4 clip = view.projection * view.view * Vec4(point, 1);
  const Vec3 screen = camera.WorldToScreen(point);
  EXPECT_NEAR(screen.x, (clip.x / clip.w + 1) * 500, 0.05f);
  EXPECT_NEAR(screen.y, (clip.y / clip.w + 1) * 200, 0.05f);
  // The third value is the distance ahead of the camera, not a depth between 0 and 1, and so turns
  // negative behind it.
  EXPECT_NEAR(screen.z, clip.w, 0.001f);
  EXPECT_LT(camera.WorldToScreen(-point).z, 0);
}

TEST_F(FramePlanTest, OnlyWhatCanBeSeenIsDrawn) {
  Camera& camera = AddCamera(0);
  camera.cullingMask = ~MaskOf(4);
  const struct {
    const char* what;
    std::function<void(Renderer&)> change;
    bool drawn;
  } cases[] = {
      {"ahead", [](Renderer&) {}, true},
      {"behind",
       [](Renderer& r) {
         r.Object().SetPosition({0, 0, -50});
       },
       false},
      {"beside",
       [](Renderer& r) {
         r.Object().SetPosition({70, 0, 50});
       },
       false},
      {"beside, but reaching in",
       [](Renderer& r) {
         // At a scale of 30 the triangle spans X from 40 to 100 at this distance, so its edge is
         // in view though its centre is not.
         r.Object().SetLocalPose({{70, 0, 50}, kNoRotation, Vec3(30)});
       },
       true},
      {"on a masked layer", [](Renderer& r) { r.Object().SetLayer(4); }, false},
      {"disabled", [](Renderer& r) { r.SetEnabled(false); }, false},
      {"without a mesh", [](Renderer& r) { r.mesh = nullptr; }, false},
      {"past its draw distance", [](Renderer& r) { r.drawDistance = 20; }, false},
      {"for high quality", [](Renderer& r) { r.highQualityOnly = true; }, false},
  };
  for (const auto& each : cases) {
    Renderer& renderer = AddTriangle({0, 0, 50});
    each.change(renderer);
    EXPECT_EQ(MeshesSeen() == 1, each.drawn) << each.what;
    // Takes the triangle out before the next case, so that the count is 0 or 1 for that case
    // alone.
    renderer.Object().SetActive(false);
  }

  Renderer& detail = AddTriangle({0, 0, 50});
  detail.drawDistance = 20;
  detail.highQualityOnly = true;
  // The same 50 units are beyond the draw distance of 20 in the list above. The narrow view
  // magnifies, which stretches that distance far enough.
  camera.fieldOfView = 15;
  Quality::SetLevel(QualityLevel::High);
  EXPECT_EQ(MeshesSeen(), 1u) << "a scope sees farther";
}

TEST_F(FramePlanTest, AMeshTakesTheLightsThatMatterMostToIt) {
  AddCamera(0);
  AddTriangle({0, 0, 20});
  const auto addLight = [](Vec3 position, float intensity) -> Light& {
    SceneObject& lamp = SceneObject::Create("Lamp");
    lamp.SetPosition(position);
    auto& light = lamp.Add<Light>();
    light.intensity = intensity;
    return light;
  };
  // Of five lamps the mesh gets those of 3 and 2. The one of 50 is 70 units away where the others
  // are 2, the one of 40 lights only layer 4, and the one of 1 is the weakest of the rest.
  addLight({0, 0, 18}, 1);
  addLight({0, 0, 18}, 3);
  addLight({0, 0, 90}, 50);
  addLight({0, 0, 18}, 40).cullingMask = MaskOf(4);
  addLight({0, 0, 18}, 2);

  const auto lights = Rendering::PlanFrame().views.at(0).opaque.at(0).lights;
  // The lamps are left white, so the red channel equals the intensity and tells them apart. Their
  // order is not part of the promise.
  EXPECT_THAT((std::array{lights[0].color.r, lights[1].color.r}), testing::UnorderedElementsAre(2, 3));
}

TEST_F(FramePlanTest, ALeafThatWouldFillTheScopeIsNotDrawn) {
  Camera& camera = AddCamera(0);
  auto& leaves = camera.Object().AddChild("Leaves", kForward * 10.0f).Add<ParticleSystem>();
  leaves.burst = 1;
  // The largest share of the view that a particle may take up. Narrowing the field of view to 10
  // makes the same leaf, 10 units ahead, too large for it.
  leaves.largestInView = 0.04f;
  leaves.Play();
  EXPECT_EQ(Rendering::PlanFrame().views.at(0).particles.size(), 1u);
  camera.fieldOfView = 10;
  EXPECT_EQ(Rendering::PlanFrame().views.at(0).particles.size(), 0u);
}

TEST_F(FramePlanTest, CountsIncludeShadowsAndEveryRunOfTheUi) {
  AddCamera(0, ClearMode::SolidColor);
  AddTriangle({0, 0, 10}).castsShadow = true;
  SceneObject::Create("Land").Add<Environment>().groundHeight = [](float, float) { return -1.0f; };
  Rendering::SetUiPainter(
      [atlas = std::make_shared<const Texture>(4, 4)](const Camera* camera, UiDrawList& list) {
        // The painter is also asked for the UI of single cameras; drawing only when there is none
        // puts the quads in the counts once.
        if (camera) return;
        for (const auto& texture : {atlas, atlas, {}}) {
          list.Use(texture);
          list.AddQuad({}, {}, {}, {});
        }
      });

  const DrawCounts counts = Rendering::Count();
  // The triangle counts once in the view and once in the shadow, and three quads make 6 more.
  EXPECT_EQ(counts.triangles, 2 + 6);
  // Two for the triangle and its shadow. The two quads with the same texture in a row share one
  // call, and the one without a texture needs its own.
  EXPECT_EQ(counts.drawCalls, 2 + 2);
}

}  // namespace
