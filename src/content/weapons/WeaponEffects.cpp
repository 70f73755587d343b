/*
 * Builds the weapons' flashes, smoke, debris and spent cases from particle systems, meshes and
 * components set up in code. A Burst is a plain description that AddBurst turns into one
 * ParticleSystem. DustPuff, Splinters and BloodPuff pass their bursts through Puff, while
 * Explosion goes straight to AddRising; each yields a Template whose function fills a root object.
 * AddMuzzleSmoke and AddSlowBlast instead hang an inactive child on an object that already exists,
 * for the caller to switch on. Meshes, materials and the flare clip sit in function statics, made
 * on first use and shared from then on.
 */
#include "content/weapons/WeaponEffects.h"

#include "content/Layers.h"
#include "content/sounds/Sounds.h"
#include "content/ui/Refresher.h"
#include "content/weapons/Gunsmith.h"
#include "game/weapons/explosionForce.h"
#include "game/weapons/shell.h"
#include "game/weapons/waitAndDestroy.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/rendering/ParticleSystem.h"
#include "platform/rendering/Renderer.h"
#include "platform/time/Time.h"

namespace content {
namespace {

using Form = ParticleSystem::Shape;

/// One burst of particles that fade as they go.
struct Burst {
  // The bursts below are written as positional lists, so a field moved or inserted here shifts
  // their values, often without a compile error because most are plain floats.
  int count;
  Form form;
  Color color;
  float spread;
  ParticleSystem::Range speed, lifetime, size;
  float growth = 1;
  float gravity = 0;
  float drag = 0;
  Blend blend = Blend::Transparent;
};

constexpr Color kSmoke = Rgb(0xe6e2da), kFlame = Rgb(0xffa53a), kDust = Rgb(0xeedcb8), kEarth = Rgb(0x5c4528);
constexpr Color kBlood = Rgb(0xb3201a);

// Each call adds another system, so one object can carry several bursts. The reference lets a
// caller set what Burst has no field for, such as localSpace or simulationSpeed.
ParticleSystem& AddBurst(SceneObject& object, const Burst& burst) {
  ParticleSystem& particles = object.Add<ParticleSystem>();
  particles.burst = burst.count;
  particles.shape = burst.form;
  particles.startColor = burst.color;
  // Only the alpha changes over a particle's life, so it fades without shifting in hue.
  particles.endColor = WithAlpha(burst.color, 0);
  particles.spread = burst.spread;
  particles.speed = burst.speed;
  particles.lifetime = burst.lifetime;
  particles.size = burst.size;
  particles.growth = burst.growth;
  particles.gravity = burst.gravity;
  particles.drag = burst.drag;
  particles.blend = burst.blend;
  return particles;
}

void AddRising(SceneObject& root, const std::vector<Burst>& bursts) {
  SceneObject& spray = root.AddChild("Spray");
  // Bursts leave along +Z, as the muzzle smoke does; this quarter turn points them along the
  // root's +Y.
  spray.SetLocalEuler({-90, 0, 0});
  for (const Burst& burst : bursts) AddBurst(spray, burst);
}

Template Puff(std::string name, std::vector<Burst> bursts) {
  // The bursts are captured by value because the function can run long after Puff has returned.
  return {std::move(name), [bursts](SceneObject& root) {
            AddRising(root, bursts);
            // This has to exceed the longest lifetime passed in. The dust lives up to 1.4 seconds,
            // so it just fits; a longer burst would be cut off.
            root.Add<waitAndDestroy>().waitTime = 1.5f;
          }};
}

/// Sets an effect going where it is made, and has no more to do with it.
class LeavesBehind : public Component {
 public:
  // Assigned after Add has returned, so this relies on OnCreate running only once the template's
  // function is done.
  Template effect;

 protected:
  // Only a position is handed over, not a parent, so the effect plays on when this object is
  // switched off.
  void OnCreate() override { Instantiate(effect, Object().Position()); }
};

/// A tongue of flame with a star of side jets, 1 unit long.
std::shared_ptr<const Mesh> FlameMesh() {
  MeshBuilder mesh;
  // Lathes two nested spindles towards `tip`, an orange one and a paler one at 0.6 of its size.
  // For the main tongue the outer one is 0.14 in radius at 0.3 of the way and ends at 1; the inner
  // one is 0.084 at 0.18 and ends at 0.6.
  const auto tongue = [&](Vec3 tip, float radius) {
    for (const auto& [share, tint] : {std::pair{1.0f, Rgb(0xff7a1e, 0.55f)}, {0.6f, Rgb(0xffe9a8, 0.9f)}}) {
      mesh.color = tint;
      mesh.Lathe({{0, 0}, {radius * share, 0.3f * Length(tip) * share}, {0, Length(tip) * share}}, 6, kZero,
                 Normalized(tip));
    }
  };
  tongue(kForward, 0.14f);
  // Each side jet goes 0.42 outwards for 0.24 forwards, so it leans about 60 degrees away from the
  // bore.
  for (const Vec2 around : Circle(5)) tongue({around * 0.42f, 0.24f}, 0.06f);
  return mesh.Build();
}

}  // namespace

std::shared_ptr<Material> WeaponMaterial() {
  // Every caller gets the same instance, so a change made through the pointer shows on all that
  // use it.
  static const auto material = std::make_shared<Material>(Material{.gloss = 0.35f});
  return material;
}

SceneObject& AddMuzzleSmoke(SceneObject& muzzle, float size) {
  // Just longer than the slowest frame, so that every shot is seen to flash.
  constexpr float kFlareSeconds = 1.1f * Time::kLongestFrame;
  static const auto flameMesh = FlameMesh();
  static const auto glow =
      std::make_shared<Material>(Material{.shading = Shading::Unlit, .blend = Blend::Additive});
  // The track finds its object by the name "Flame", which must match the child added below. Its
  // keys stay in order only while kFlareSeconds is above 0.06, that is, while Time::kLongestFrame
  // is above about 0.055.
  static const auto flare = std::make_shared<const AnimationClip>(AnimationClip{
      .name = "flare",
      .length = kFlareSeconds,
      .tracks = {
          {.target = "Flame",
           .scale = {{0, Vec3(0.6f)}, {0.03f, Vec3(1)}, {0.06f, Vec3(0.6f)}, {kFlareSeconds, Vec3(0.3f)}},
           .active = {{0, true}, {kFlareSeconds, false}}}}});

  SceneObject& smoke = muzzle.AddChild("Muzzle smoke");
  // Switched off before the animation and particles are added, so that neither starts until a shot
  // activates it.
  smoke.SetActive(false);
  // The flame mesh is 1 unit long, so `size` is the length of the main tongue at the clip's peak;
  // it starts at 0.6 of that.
  smoke.SetLocalScale(Vec3(size));
  smoke.AddChild("Flame").Add<Renderer>(flameMesh, glow);
  Animation& animation = smoke.Add<Animation>();
  animation.defaultClip = flare;
  animation.playAutomatically = true;
  // The negative gravity makes the wisps drift upwards while the drag slows them.
  ParticleSystem& wisps = AddBurst(smoke, {7,
                                           Form::Puff,
                                           WithAlpha(kSmoke, 0.11f),
                                           40,
                                           {0.3f, 1.6f},
                                           {0.4f, 0.9f},
                                           {0.05f, 0.08f},
                                           3.5f,
                                           -0.25f,
                                           3});
  // Simulated relative to the muzzle, so the wisps follow the gun as it moves.
  wisps.localSpace = true;
  wisps.birthBox = {0.05f, 0.02f, 0.06f};
  return smoke;
}

SceneObject& AddSlowBlast(SceneObject& bullet) {
  // At the launch's time scale this is a little under real time.
  constexpr float kAgainstSlowMotion = 300;
  SceneObject& blast = bullet.AddChild("Blast", {0, 0, -0.06f});
  blast.SetActive(false);
  for (const Burst& burst : {Burst{22,
                                   Form::Puff,
                                   WithAlpha(kSmoke, 0.4f),
                                   70,
                                   {0.04f, 0.26f},
                                   {1.6f, 3},
                                   {0.03f, 0.05f},
                                   4.5f,
                                   0,
                                   0.9f},
                             Burst{10,
                                   Form::Puff,
                                   WithAlpha(kFlame, 0.32f),
                                   28,
                                   {0.04f, 0.24f},
                                   {0.6f, 1.2f},
                                   {0.03f, 0.06f},
                                   2.5f,
                                   0,
                                   1,
                                   Blend::Additive},
                             Burst{46,
                                   Form::Streak,
                                   Rgb(0xffd27a),
                                   42,
                                   {0.12f, 0.5f},
                                   {1, 2.6f},
                                   {0.002f, 0.004f},
                                   1,
                                   0.02f,
                                   0.4f,
                                   Blend::Additive}}) {
    // Particle time runs 300 times faster than game time: a puff with a lifetime of 3 is over
    // after 0.01 seconds of game time. Activated at normal speed, the blast would be gone within a
    // frame.
    AddBurst(blast, burst).simulationSpeed = kAgainstSlowMotion;
  }
  return blast;
}

Template SpentCase(CaseKind kind) {
  // Indexed by CaseKind below, so the order of the array must follow the enum: rifle first, then
  // shotgun.
  static const auto meshes = [] {
    Gunsmith smith;
    // The points are radius and distance along the axis: a case 0.051 long, 0.012 across at the
    // base and 0.008 at the neck.
    smith.Turn(kBrass,
               {{0, -0.025f}, {0.006f, -0.025f}, {0.0056f, 0.014f}, {0.004f, 0.019f}, {0.004f, 0.026f}},
               {0, 0}, 6);
    const auto rifle = smith.Build();
    smith.Shell({0, 0, -0.03f});
    return std::array{rifle, smith.Build()};
  }();
  return {
      "Spent case", [kind](SceneObject& root) {
        root.SetLayer(kWeaponLayer);
        root.Add<Renderer>(meshes[static_cast<int>(kind)], WeaponMaterial());
        // One box serves both kinds. It is wider than the rifle brass, which therefore rests about
        // 0.009 above the ground.
        root.Add<Collider>(BoxShape{.size = {0.03f, 0.03f, 0.06f}});
        root.Add<RigidBody>().mass = 0.7f;
        shell& spent = root.Add<shell>();
        spent.myAudioSource = root.Add<AudioSource>();
        spent.shellsounds = {ClipOf(Sound::CaseDrop1), ClipOf(Sound::CaseDrop2), ClipOf(Sound::CaseDrop3)};
        spent.desiredmask = MaskOf(kDebrisLayer);
      }};
}

// These are large for what they are: they have to tell the hunter where he hit from a hundred units away.

Template DustPuff() {
  // Read against Burst, the first row is 11 puffs with a spread of 22, speeds of 1.5 to 7.5,
  // lifetimes of 0.7 to 1.4, sizes of 0.5 to 0.8, growth 2.8, gravity 1 and drag 2.5. The chips
  // stop at gravity and keep the default drag and blend.
  return Puff(
      "Dust",
      {{11, Form::Puff, WithAlpha(kDust, 0.95f), 22, {1.5f, 7.5f}, {0.7f, 1.4f}, {0.5f, 0.8f}, 2.8f, 1, 2.5f},
       {12, Form::Chip, kEarth, 30, {3, 6.5f}, {0.5f, 0.9f}, {0.08f, 0.18f}, 1, 12}});
}

Template Splinters() {
  return Puff(
      "Splinters",
      {{5, Form::Puff, WithAlpha(kSmoke, 0.7f), 40, {0.5f, 2.5f}, {0.4f, 0.8f}, {0.2f, 0.35f}, 3, 0, 3},
       {12, Form::Chip, kDust, 50, {2, 5}, {0.4f, 0.8f}, {0.04f, 0.1f}, 1, 10}});
}

// The spreads of 120 and 90, against 22 and 30 for dust, throw the blood out to all sides rather
// than up in a column.
Template BloodPuff() {
  return Puff(
      "Blood",
      {{8, Form::Puff, WithAlpha(kBlood, 0.8f), 120, {0.6f, 2.2f}, {0.35f, 0.7f}, {0.2f, 0.35f}, 2.6f, 1, 3},
       {10, Form::Chip, kBlood, 90, {1.5f, 4}, {0.3f, 0.6f}, {0.04f, 0.08f}, 1, 10}});
}

// The wound itself draws nothing and sets no timer of its own; the blood it leaves behind is a
// separate object with Puff's timer.
Template BulletWound() {
  return {"Wound", [](SceneObject& root) { root.Add<LeavesBehind>().effect = BloodPuff(); }};
}

Template Explosion() {
  return {
      "Explosion", [](SceneObject& root) {
        // Smoke rises, whichever way the grenade lay.
        root.Add<Refresher>(Refresher::When::Shown, [&root] { root.SetRotation(kNoRotation); });
        // Puff is not used here, since its 1.5 second limit would cut off the dark smoke, which
        // lives up to 2.8. Negative gravity lifts smoke and fire, while sparks and earth fall
        // back.
        AddRising(
            root,
            {{18, Form::Puff, WithAlpha(kDust, 0.6f), 88, {9, 18}, {0.8f, 1.5f}, {1.6f, 2.4f}, 2, 0, 3.5f},
             {20, Form::Puff, Rgb(0x48423c, 0.85f), 40, {4, 17}, {1.5f, 2.8f}, {2, 3}, 2, -1, 2.4f},
             {16, Form::Puff, Rgb(0xf2641e), 65, {5, 18}, {0.45f, 0.8f}, {2, 3}, 1.5f, -2, 4},
             {10, Form::Puff, kFlame, 80, {3, 13}, {0.25f, 0.5f}, {2, 3}, 1.6f, 0, 4, Blend::Additive},
             {30,
              Form::Streak,
              Rgb(0xffd27a),
              80,
              {10, 24},
              {0.3f, 0.8f},
              {0.05f, 0.1f},
              1,
              10,
              1,
              Blend::Additive},
             {34, Form::Chip, kEarth, 50, {8, 17}, {1.1f, 1.9f}, {0.2f, 0.5f}, 1, 14}});
        explosionForce& blast = root.Add<explosionForce>();
        blast.myaudio = root.Add<AudioSource>();
        blast.myaudio->spatialBlend = 1;
        // Keeps the blast at full volume out to 30 units before distance starts to weaken it.
        blast.myaudio->minDistance = 30;
        blast.explodeSounds = {ClipOf(Sound::Explosion1), ClipOf(Sound::Explosion2)};
      }};
}

}  // namespace content
