/*
 * Stages animals, birds and a camera on a generated land, in a frame turned so that straight ahead
 * faces the lake. `At` converts such places to world points, and the calls that add animals or
 * open ground also reserve space on `land_`. `Finish` builds the land, so it comes after those
 * reservations. Whatever travels, the camera included, is moved by a clip that `Animate` attaches.
 */
#include "content/backdrops/Tableau.h"

#include "content/FirstScene.h"
#include "content/Layers.h"
#include "content/backdrops/WideFraming.h"
#include "content/lands/Noise.h"
#include "content/sounds/SettingSwitch.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/rendering/Camera.h"

namespace content {
namespace {

/// Chosen for its view.
constexpr uint64_t kSeed = 3;
constexpr float kAmbienceVolume = 0.35f;
constexpr float kStrideSeconds = 0.25f;
constexpr int kKeysPerCircle = 36;
constexpr float kBankAngle = 16;

/// Makes `object` follow `track` from the moment it is active.
void Animate(SceneObject& object, AnimationTrack track, float seconds, bool looping = false) {
  // Takes the opening pose at once, so the object isn't seen at its old pose before the clip
  // plays.
  object.SetLocalPose(track.Sample(0, object.LocalPose()));
  auto& animation = object.Add<Animation>();
  animation.playAutomatically = true;
  animation.defaultClip =
      std::make_shared<AnimationClip>(AnimationClip{"act", seconds, looping, {std::move(track)}});
}

}  // namespace

// `bearing_` reads the lake from `land_`, so `land_` has to stay declared before it.
Tableau::Tableau() : land_(Habitat::Alpine, TimeOfDay::Day, kSeed), bearing_(BearingOf(Flat(land_.Lake()))) {}

Vec3 Tableau::At(Vec2 place, float height) const {
  const Vec3 spot = AngleAxis(bearing_, kUp) * Vec3(place.x, 0, place.y);
  // Ground below zero counts as zero: with land at -2 and `height` 1.5, the point lies at 1.5.
  return {spot.x, std::max(land_.HeightAt(spot.x, spot.z), 0.0f) + height, spot.z};
}

void Tableau::Open(Vec2 from, Vec2 to, float halfWidth) {
  land_.ReserveCorridor(At(from), At(to), halfWidth);
  land_.Dress(At(to));
}

void Tableau::AddAnimal(Korvel::AnimalName species, Stance stance, Vec2 place, float heading) {
  land_.ReserveClearing(At(place), TraitsOf(species).length);
  AddActor(AnimalModel(species, stance)).SetLocalPose({At(place), AngleAxis(bearing_ + heading, kUp)});
}

void Tableau::AddRunner(Korvel::AnimalName species, Vec2 place, float heading, float when, float seconds) {
  const Vec2 velocity = Compass(heading) * TraitsOf(species).runSpeed;
  AnimationTrack run{.rotation = {{0, AngleAxis(bearing_ + heading, kUp)}}};
  // With `when` 3 and `seconds` 4, keys run from 1 to 5, and the one at 3 is `place` itself. Each
  // key asks `At` again, so the run follows the ground's height.
  for (float time = when - seconds / 2; time <= when + seconds / 2; time += kStrideSeconds) {
    run.position.push_back({time, At(place + velocity * (time - when))});
  }
  // Outside its run it would gallop on the spot, so it waits out of sight.
  const auto [first, last] = std::pair(run.position.front().time, run.position.back().time);
  // A run from 1 to 5 grows until 1.25 and shrinks from 4.75. It must last at least half a second,
  // or these keys fall out of time order.
  run.scale = {
      {first, kZero}, {first + kStrideSeconds, Vec3(1)}, {last - kStrideSeconds, Vec3(1)}, {last, kZero}};
  land_.ReserveCorridor(run.position.front().value, run.position.back().value, 2);

  Animate(AddActor(AnimalModel(species, Stance::Running)), std::move(run), when + seconds);
}

void Tableau::AddSoarer(Bird bird, Vec3 center, float radius, float turns) {
  const float seconds = 2 * kPi * radius / TraitsOf(bird).walkSpeed;
  AnimationTrack circle;
  // The extra last key repeats the first pose one full turn later, so the loop closes without a
  // jump.
  for (int key = 0; key <= kKeysPerCircle; ++key) {
    const float share = static_cast<float>(key) / kKeysPerCircle;
    const float bearing = 360 * (share + turns);
    // `center` is a world point, and `bearing_` plays no part here.
    circle.position.push_back({share * seconds, center + Skyward(bearing, 0) * radius});
    circle.rotation.push_back({share * seconds, FromEuler({0, bearing + 90, -kBankAngle})});
  }
  Animate(AddActor(BirdModel(bird)), std::move(circle), seconds, true);
}

// The model is a child, so its gait and the track that `Animate` puts on the actor are separate
// animations.
SceneObject& Tableau::AddActor(const Template& model) {
  SceneObject& actor = SceneObject::Create("Actor");
  actor.SetLayer(kAnimalLayer);
  // Each keeps its own time, or a herd would run in step.
  Animation& gait = *Instantiate(model, &actor).GetInChildren<Animation>();
  gait.SetSpeed(gait.defaultClip->name, rng_.Range(0.93f, 1.07f));
  return actor;
}

void Tableau::Finish(AnimationTrack move, float seconds, bool looping, float fieldOfView) {
  land_.Build();

  SceneObject& eye = SceneObject::Create("Camera");
  eye.SetTag(Camera::kMainTag);
  auto& camera = eye.Add<Camera>();
  camera.fieldOfView = fieldOfView;
  camera.cullingMask = kWorldView;
  // Recomputes the camera's field of view every frame from this value, so a later change made on
  // the camera itself would not last.
  eye.Add<WideFraming>(fieldOfView);
  eye.Add<AudioListener>();
  Animate(eye, std::move(move), seconds, looping);

  auto& ambience = eye.Add<AudioSource>();
  ambience.clip = ClipOf(Sound::AlpineAmbience);
  ambience.loop = true;
  ambience.playOnEnable = true;
  ambience.volume = kAmbienceVolume;
  eye.Add<SettingSwitch>(SettingSwitch::Setting::Sound);
  AddMenuMusic();
}

}  // namespace content
