/*
 * Holds Sight against the frame plan: whatever PlanFrame would draw, Sight must report as seen.
 * Shapes are placed around the cameras, the plan is searched for each one's mesh, and Share, which
 * gives no value for what is out of sight, is asked about the same shape. Sight may see more than
 * is drawn, but never less, and limits on the counts keep it from passing by seeing everything.
 */
#include "platform/rendering/Sight.h"

#include "platform/core/Random.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/FramePlan.h"
#include "platform/rendering/RenderTexture.h"
#include "platform/rendering/Renderer.h"
#include "platform/rendering/Rendering.h"
#include "tests/support/EngineTest.h"

namespace {

/// Near enough that a skinned mesh is planned as it is, not simplified.
constexpr float kNear = 20;

/// A shape of its own, so that the plan tells which renderer drew it; with `skinned` one bone bends it.
Renderer& AddShape(Vec3 place, Quat turn, bool skinned) {
  Mesh mesh;
  mesh.AddTriangle({-1, -0.5f, 0}, {0, 1, 0.3f}, {1, -0.5f, 0}, kWhite);
  SceneObject& object = SceneObject::Create("Shape");
  object.SetPosition(place);
  object.SetRotation(turn);
  if (skinned) mesh.restPoses = {Pose{}};
  auto& renderer = object.Add<Renderer>(std::make_shared<const Mesh>(std::move(mesh)));
  // The bone stands 2 above the object while its rest pose is the default one, so the bent shape
  // does not lie where the mesh alone would put it.
  if (skinned) renderer.bones = {object.AddChild("Bone", {0, 2, 0})};
  return renderer;
}

// Finds the renderer by the address of its mesh, which works only because AddShape makes a new
// mesh each time. Casters count too, so a shape planned just for its shadow must also be seen.
bool IsPlanned(const FramePlan& frame, const Renderer& renderer) {
  for (const PlannedView& view : frame.views) {
    for (const auto* meshes : {&view.opaque, &view.casters, &view.blended}) {
      if (std::ranges::count(*meshes, renderer.mesh, &PlannedMesh::mesh) > 0) return true;
    }
  }
  return false;
}

class SightTest : public EngineTest {};

TEST_F(SightTest, SeesWhateverACameraWouldDrawAndNotWhatIsBehindThem) {
  SceneObject& eye = SceneObject::Create("Eye");
  eye.Add<Camera>();
  SceneObject& zoomed = SceneObject::Create("Scope");
  zoomed.SetForward(kRight);
  Camera& scope = zoomed.Add<Camera>();
  scope.fieldOfView = 12;
  scope.targetTexture = std::make_shared<RenderTexture>(64, 64);

  // The fixed seed gives the same 400 shapes in every run, half of them skinned.
  Rng rng(7);
  std::vector<Ref<Renderer>> shapes;
  for (int i = 0; i < 400; ++i) {
    const Vec3 place{rng.Range(-kNear, kNear), rng.Range(-4.0f, 4.0f), rng.Range(-kNear, kNear)};
    const Quat turn = FromEuler({rng.Range(0.0f, 360.0f), rng.Range(0.0f, 360.0f), 0});
    shapes.push_back(AddShape(place, turn, i % 2 == 0));
  }
  shapes.back()->SetEnabled(false);
  Frames();

  const FramePlan frame = Rendering::PlanFrame();
  const Sight sight;
  int planned = 0, seen = 0;
  for (size_t i = 0; i < shapes.size(); ++i) {
    const bool drawn = IsPlanned(frame, *shapes[i]);
    planned += drawn;
    const bool sees = sight.Share(*shapes[i]).has_value();
    seen += sees;
    EXPECT_TRUE(!drawn || sees) << "shape " << i << " is drawn unseen";
  }
  EXPECT_FALSE(sight.Share(*shapes.back())) << "it is switched off";
  // Enough must be planned for the check above to mean something, and with 400 shapes fewer than
  // 300 may be seen, which a Sight that says yes to everything would fail.
  EXPECT_GT(planned, 100) << seen;
  EXPECT_LT(seen, 300) << "some are behind both cameras";
}

TEST_F(SightTest, SeesOnlyTheLayersThatACameraDraws) {
  constexpr Layer kHidden = 5;
  SceneObject& eye = SceneObject::Create("Eye");
  Camera& camera = eye.Add<Camera>();
  camera.cullingMask = kAllLayers & ~MaskOf(kHidden);
  Renderer& shown = AddShape({-2, 0, 10}, kNoRotation, false);
  Renderer& hidden = AddShape({2, 0, 10}, kNoRotation, true);
  hidden.Object().SetLayer(kHidden);
  Frames();

  const FramePlan frame = Rendering::PlanFrame();
  ASSERT_TRUE(IsPlanned(frame, shown));
  EXPECT_FALSE(IsPlanned(frame, hidden));
  EXPECT_TRUE(Sight().Share(shown));
  EXPECT_FALSE(Sight().Share(hidden)) << "in front of the camera, but on a layer that it leaves out";

  // A second camera that draws that layer sees it, however narrow its own view.
  SceneObject& scope = SceneObject::Create("Scope");
  Camera& narrow = scope.Add<Camera>();
  narrow.cullingMask = MaskOf(kHidden);
  // At 10 units ahead this view reaches about 1.76 to the side, and the shape spans X from 1 to 3,
  // so only a part of it is inside.
  narrow.fieldOfView = 20;
  narrow.targetTexture = std::make_shared<RenderTexture>(64, 64);
  Frames();
  // A new Sight is made for each question, so this one takes in the camera just added.
  EXPECT_TRUE(Sight().Share(hidden));
}

}  // namespace
