#include "content/screens/Showroom.h"

#include <cmath>

#include "content/Layers.h"
#include "content/kit/MeshBuilder.h"
#include "content/ui/Refresher.h"
#include "content/weapons/Weapons.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/Light.h"
#include "platform/rendering/ParticleSystem.h"
#include "platform/rendering/Renderer.h"
#include "platform/ui/Canvas.h"

namespace content {
namespace {

/// Over every camera of a scene, which it hides, and under the UI's.
constexpr float kCameraDepth = 90;
constexpr float kCameraDistance = 2.4f;
constexpr float kCameraPitch = 2;
/// How long a weapon, which is 1 unit, appears in design units.
constexpr float kWeaponOnScreen = 620;
constexpr float kFirstYaw = 58;
constexpr float kFloor = -0.36f;
constexpr float kPlinthRadius = 0.42f;
/// The height of the baize on the plinth's top.
constexpr float kBaize = kFloor + 0.085f;
/// How far a weapon hangs above the baize: the baize is flat, so this only keeps the two from flickering
/// into each other, and the weapon is seen to lie on it.
constexpr float kClearance = 0.004f;
constexpr Color kMist = Rgb(0xe2d9a8);

Atmosphere ShowroomAir() {
  Atmosphere air;
  air.horizon = kMist;
  air.zenith = Rgb(0x1c5a54);
  air.glow = kBlack;
  air.towardSun = Normalized({-0.4f, 0.7f, -0.6f});
  air.sunlight = Rgb(0xd8c49c);
  air.skyLight = Rgb(0x9fb4c0);
  air.groundLight = Rgb(0x77806c);
  air.hazeDistance = 13;
  return air;
}

void AddPine(MeshBuilder& mesh, Vec3 foot, float height) {
  mesh.color = Rgb(0x2a2018);
  mesh.Cylinder(foot, foot + kUp * (height * 0.3f), height * 0.03f, 5);
  mesh.color = Rgb(0x143626);
  for (int tier = 0; tier < 4; ++tier) {
    const float rise = 0.16f + 0.18f * static_cast<float>(tier);
    mesh.Cone(foot + kUp * (height * rise), foot + kUp * (height * (rise + 0.32f)),
              height * (0.26f - rise * 0.22f), 7);
  }
}

void AddTuft(MeshBuilder& mesh, Vec3 root, Rng& rng) {
  for (int blade = 0; blade < 4; ++blade) {
    const Vec3 tip{rng.Range(-0.04f, 0.04f), rng.Range(0.03f, 0.075f), rng.Range(-0.02f, 0.02f)};
    mesh.Cone(root + Vec3(tip.x * 0.3f, 0, tip.z), root + tip, 0.005f, 3);
  }
}

/// Dark stone, a brass band and a top of green baize that is shaded where the weapon hangs over it.
void AddPlinth(MeshBuilder& mesh) {
  constexpr int kSides = 32;
  const auto at = [](float inset, float rise) { return Vec2(kPlinthRadius - inset, kFloor + rise); };
  mesh.variation = 0.08f;
  mesh.color = Rgb(0x39423d);
  mesh.Lathe({at(0, 0), at(0, 0.03f), at(0.03f, 0.045f), at(0.03f, 0.065f)}, kSides);
  mesh.color = Rgb(0xb8862c);
  mesh.Lathe({at(0.03f, 0.065f), at(0.02f, 0.069f), at(0.02f, 0.08f), at(0.05f, 0.085f)}, kSides);
  mesh.variation = 0;
  constexpr float kRingWidth = 0.02f;
  for (float inset = 0.05f; inset < kPlinthRadius; inset += kRingWidth) {
    mesh.color = Lerp(Rgb(0x2c5a40), Rgb(0x0f241a), inset / kPlinthRadius * 1.4f);
    mesh.Lathe({at(inset, kBaize - kFloor), at(std::min(inset + kRingWidth, kPlinthRadius), kBaize - kFloor)},
               kSides);
  }
}

std::shared_ptr<const Mesh> MakeSet() {
  MeshBuilder mesh;
  Rng rng(7);
  mesh.variation = 0.07f;
  mesh.color = Rgb(0x1a3826);
  mesh.Lathe({{90, kFloor}, {12, kFloor}, {5, kFloor}, {2.5f, kFloor}, {1.2f, kFloor}, {0, kFloor}}, 20);
  for (int i = 0; i < 130; ++i) {
    const float z = rng.Range(6.0f, 34.0f);
    const float bearing = rng.Range(-0.8f, 0.95f);
    // A clearing leaves bright mist behind the weapon.
    if (z < 22 && std::abs(bearing + 0.13f) < 0.2f) continue;
    AddPine(mesh, {bearing * (z + kCameraDistance), kFloor, z}, rng.Range(1.6f, 3.2f));
  }
  mesh.color = Rgb(0x3f4c46);
  for (int i = 0; i < 14; ++i) {
    const float size = rng.Range(0.04f, 0.1f);
    mesh.Blob({rng.Range(-4.0f, 5.0f), kFloor, rng.Range(0.8f, 2.6f)}, Vec3(1.4f, 0.8f, 1) * size, 0, 0.2f);
  }

  mesh.color = Rgb(0x2c5a30);
  mesh.variation = 0.2f;
  for (int i = 0; i < 500; ++i) {
    const Vec3 root{rng.Range(-2.5f, 3.2f), kFloor, rng.Range(-0.9f, 4.0f)};
    if (std::hypot(root.x, root.z) > kPlinthRadius + 0.05f) AddTuft(mesh, root, rng);
  }
  AddPlinth(mesh);
  return mesh.Build();
}

SceneObject& AddCamera(SceneObject& room) {
  const Quat tilt = FromEuler({kCameraPitch, 0, 0});
  SceneObject& object =
      room.AddChild("WeaponCamera", tilt * Vec3(-kTurntableOnScreen / kWeaponOnScreen, -kCameraDistance));
  object.SetLocalRotation(tilt);
  auto& camera = object.Add<Camera>();
  camera.depth = kCameraDepth;
  camera.cullingMask = MaskOf(kShowroomLayer);
  camera.atmosphere = ShowroomAir();
  // The view grows as the canvas does, so that the weapon keeps its place among the controls.
  object.Add<Refresher>([&camera] {
    camera.fieldOfView = 2 * Degrees(std::atan(Canvas::Size().y / 2 / kWeaponOnScreen / kCameraDistance));
  });
  return object;
}

void AddFireflies(SceneObject& room) {
  auto& flies = room.AddChild("Fireflies", {0.4f, 0.1f, 2}).Add<ParticleSystem>();
  flies.rate = 9;
  flies.looping = flies.prewarm = true;
  flies.birthBox = {2.6f, 0.5f, 1.4f};
  flies.spread = 180;
  flies.speed = {0.02f, 0.07f};
  flies.lifetime = {3, 6};
  flies.size = {0.012f, 0.03f};
  flies.startColor = Rgb(0xffe08a, 0.9f);
  flies.endColor = Rgb(0xffb530, 0);
  flies.blend = Blend::Additive;
}

void AddRimLight(SceneObject& room) {
  SceneObject& object = room.AddChild("Rim light");
  object.SetForward({-0.6f, -0.5f, -0.6f});
  auto& light = object.Add<Light>();
  light.type = LightType::Directional;
  light.color = Rgb(0x9fe0ff);
  light.intensity = 0.4f;
  light.cullingMask = MaskOf(kShowroomLayer);
}

/// Lowers a weapon until the lowest of its parts over the plinth is just above the baize. A long stock or
/// barrel reaches past the plinth's rim and may hang lower there, as a gun laid on a small table does; had
/// its very end to clear the baize, the whole weapon would float above the plinth. The distance from the
/// turntable's axis is the same whichever way it faces, and so is the part that rests.
void RestOnPlinth(SceneObject& model) {
  SceneObject& shape = model.Child(0);
  float lowest = INFINITY;
  for (const Vertex& vertex : shape.Get<Renderer>()->mesh->vertices) {
    const Vec3 point = shape.LocalPose().Apply(vertex.position);
    if (std::hypot(point.x, point.z) <= kPlinthRadius) lowest = std::min(lowest, point.y);
  }
  // Nothing over the plinth at all: keep the model where it was built.
  if (!std::isfinite(lowest)) lowest = 0;
  model.SetLocalPosition(kUp * (kBaize + kClearance - lowest));
}

}  // namespace

Showroom AddShowroom(SceneObject& parent, int weaponCount) {
  static const auto set = MakeSet();
  SceneObject& room = parent.AddChild("Showroom");
  room.SetLayer(kShowroomLayer);
  room.Add<Renderer>(set);
  AddFireflies(room);
  AddRimLight(room);

  Showroom showroom{AddCamera(room), room.AddChild("Turntable"), {}};
  for (int i = 0; i < weaponCount; ++i) {
    SceneObject& model = AddStoreModel(*showroom.turntable, i, true);
    RestOnPlinth(model);
    // Each weapon comes up turning into its side view, never end on.
    model.Add<Refresher>(Refresher::When::Shown, [turntable = showroom.turntable] {
      turntable->SetLocalEuler({0, kFirstYaw, 0});
    });
    showroom.weapons.push_back(model);
  }
  return showroom;
}

Template PurchaseSparks() {
  return {"Sparks", [](SceneObject& object) {
            object.SetLayer(kShowroomLayer);
            auto& sparks = object.Add<ParticleSystem>();
            sparks.burst = 120;
            sparks.birthBox = {0.05f, 0.05f, 0.35f};
            sparks.spread = 180;
            sparks.speed = {0.4f, 1.5f};
            sparks.lifetime = {0.6f, 1.4f};
            sparks.size = {0.008f, 0.022f};
            sparks.gravity = 0.7f;
            sparks.drag = 0.8f;
            sparks.shape = ParticleSystem::Shape::Chip;
            sparks.startColor = Rgb(0xffe49a);
            sparks.endColor = Rgb(0xff9a1a, 0);
            sparks.blend = Blend::Additive;
          }};
}

}  // namespace content
