/*
 * Builds the templates for a flying bullet and a flying arrow. FurnishProjectile gives both the
 * same body, wake, lamp and inactive camera, then hands back the BulletShowpiece, through which
 * each template sets what differs, such as speed, framing, blast or sabot. Shapes point along +z
 * with the tip at the origin, so the tail lies at -length and the wake starts there. Meshes and
 * materials held in statics are built on first use and shared by later projectiles.
 */
#include "content/weapons/Projectiles.h"

#include "content/Layers.h"
#include "content/weapons/BulletShowpiece.h"
#include "content/weapons/Gunsmith.h"
#include "content/weapons/WeaponEffects.h"
#include "game/KorvelGameplayKit/Utils/Bullet.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/CapturesMouse.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/Light.h"
#include "platform/rendering/Renderer.h"

namespace content {
namespace {

/// Hardly thicker than the ray that chose its mark, so that it strikes the same zone.
constexpr float kStrikingRadius = 0.005f;
/// Larger than life, to be seen.
constexpr float kSlugLength = 0.085f, kSlugRadius = 0.0115f;
constexpr float kArrowSpeed = 260;
/// Over the player's own two cameras.
constexpr float kCameraDepth = 5;

// Profile points are a radius and a distance along z, scaled by the frame: {1, -0.84f} comes out
// as radius 0.0115 and z -0.0714. The five turned pieces run from the base at -1 to the red tip at
// 0, and each starts on the point where the last one ended, so no gap shows.
std::shared_ptr<const Mesh> SlugMesh() {
  Gunsmith smith;
  smith.Within({kZero, kNoRotation, {kSlugRadius, kSlugRadius, kSlugLength}}, [&] {
    smith.Turn(kCopper, {{0, -1}, {0.72f, -1}, {1, -0.84f}}, {0, 0}, 16);
    // The rifling's marks show it spinning.
    smith.Within({}, [&] {
      // The sine runs through four periods round the circle, which gives four dark stripes.
      smith.paint = [](const MeshBuilder::Face& face) {
        return Shade(face.color,
                     std::sin(4 * std::atan2(face.normal.y, face.normal.x) + 0.4f) > 0.6f ? 0.72f : 1);
      };
      smith.Turn(kCopper, {{1, -0.84f}, {1, -0.58f}}, {0, 0}, 16);
    });
    smith.Turn(kBrass, {{1, -0.58f}, {0.92f, -0.565f}, {1, -0.55f}}, {0, 0}, 16);
    smith.Turn(kCopper, {{1, -0.55f}, {0.95f, -0.44f}, {0.8f, -0.31f}, {0.58f, -0.19f}, {0.36f, -0.1f}},
               {0, 0}, 16);
    smith.Turn(Rgb(0xe8402c), {{0.36f, -0.1f}, {0, 0}}, {0, 0}, 16);
  });
  return smith.Build();
}

// Shares the slug's scale, so radii above 1 lie outside it. The sleeve starts 0.0085 behind the
// slug's base and ends at -0.34 of its length, which leaves the nose bare.
std::shared_ptr<const Mesh> SabotMesh() {
  Gunsmith smith;
  smith.Within({kZero, kNoRotation, {kSlugRadius, kSlugRadius, kSlugLength}}, [&] {
    smith.Turn(kPolymer, {{0, -1.1f}, {1.5f, -1.1f}, {1.5f, -0.95f}, {1.25f, -0.85f}, {1.25f, -0.6f}}, {0, 0},
               8);
    smith.Turn(kBlaze, {{1.25f, -0.6f}, {1.7f, -0.42f}, {1.7f, -0.34f}, {1, -0.5f}}, {0, 0}, 8);
  });
  return smith.Build();
}

/// Ripples of air, widening and fading over one unit behind the origin.
std::shared_ptr<const Mesh> WakeMesh() {
  constexpr int kRipples = 11;
  Gunsmith smith;
  smith.variation = 0;
  for (int i = 0; i < kRipples; ++i) {
    const float along = static_cast<float>(i) / kRipples, radius = 0.012f + 0.026f * std::sqrt(along);
    const Color air = Rgb(0xeaf4ff, 0.24f * (1 - along));
    smith.Turn(air, {{radius * 1.15f, -along - 0.016f}, {radius, -along}}, {0, 0}, 16);
    smith.Turn(WithAlpha(air, air.a * 0.5f), {{0.005f, -along - 1.0f / kRipples}, {0.005f, -along}}, {0, 0},
               6);
  }
  return smith.Build();
}

/// Everything but the shape. Its origin is its point.
BulletShowpiece& FurnishProjectile(SceneObject& root, std::shared_ptr<const Mesh> mesh, float length) {
  static const auto wakeMesh = WakeMesh();
  static const auto air = std::make_shared<Material>(
      Material{.shading = Shading::Unlit, .blend = Blend::Transparent, .twoSided = true});
  static const auto polish = std::make_shared<Material>(Material{.gloss = 0.9f});

  root.SetLayer(kBulletLayer);
  root.Add<Collider>(SphereShape{.radius = kStrikingRadius});
  RigidBody& body = root.Add<RigidBody>();
  // An arrow at speed 260 covers over 4 units in a sixtieth of a second, far more than its radius,
  // and could pass a thin target between two steps without the sweep.
  body.swept = true;
  body.useGravity = false;
  root.Add<AudioSource>();

  Bullet& bullet = root.Add<Bullet>();
  bullet.bloodEffect = BulletWound();
  SceneObject& spinner = root.AddChild("Spinner");
  SceneObject& wake = root.AddChild("Wake", {0, 0, -length});
  // Shape and wake hang side by side under the root, so turning the spinner leaves the wake still.
  bullet.myRenderers = {spinner.Add<Renderer>(std::move(mesh), polish), wake.Add<Renderer>(wakeMesh, air)};

  SceneObject& lamp = root.AddChild("Lamp", {-0.3f, 0.3f, 0});
  Light& light = lamp.Add<Light>();
  light.color = Rgb(0xffe2b0);
  light.range = 5;
  bullet.bulletLights = {lamp};

  SceneObject& view = root.AddChild("Bullet camera");
  view.SetActive(false);
  Camera& camera = view.Add<Camera>();
  camera.depth = kCameraDepth;
  camera.cullingMask = kWorldView | MaskOf(kWeaponLayer);
  camera.nearClip = 0.1f;
  view.Add<CapturesMouse>();

  BulletShowpiece& show = view.Add<BulletShowpiece>();
  show.bullet = bullet;
  show.spinner = spinner;
  show.wake = wake;
  show.focus = {0, 0, -length / 2};
  return show;
}

}  // namespace

Template BulletTemplate(bool sabot) {
  return {"Bullet", [sabot](SceneObject& root) {
            static const auto slug = SlugMesh(), sleeve = SabotMesh();
            BulletShowpiece& show = FurnishProjectile(root, slug, kSlugLength);
            show.blast = AddSlowBlast(root);
            if (!sabot) return;
            show.bullet->breakBullet = true;
            auto& renderers = show.bullet->myRenderers;
            // The sabot becomes entry 0 and pushes the shape and the wake to 1 and 2. It hangs
            // from the root, so it does not turn with the spinner.
            renderers.insert(renderers.begin(),
                             root.AddChild("Sabot").Add<Renderer>(sleeve, WeaponMaterial()));
            // Still side-on when the sabot comes away.
            show.orbitSeconds = 4.9f;
            show.distance = 0.5f;
          }};
}

// The mesh depends on the length, so it is built with the template and kept by the lambda for the
// arrows made from it. A length of 0.8 puts the camera's distance at 0.92.
Template ArrowTemplate(float length) {
  Gunsmith smith;
  smith.Arrow(kZero, length);
  return {"Arrow", [mesh = smith.Build(), length](SceneObject& root) {
            BulletShowpiece& show = FurnishProjectile(root, mesh, length);
            show.bullet->moveSpeed = kArrowSpeed;
            show.distance = length * 1.15f;
          }};
}

}  // namespace content
