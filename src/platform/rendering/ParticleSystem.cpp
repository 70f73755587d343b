/*
 * Runs a system's particles from birth to death. `Play` starts the stream and throws the burst;
 * each frame `Simulate` then ages and moves the particles, drops the dead and emits what the
 * stream owes. `Emit` stores a particle in the object's frame or the world's as `localSpace` says,
 * so that flag must not change while particles are in the air.
 */
#include "platform/rendering/ParticleSystem.h"

#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"

namespace {

/// Shared, so that two puffs from one template differ; not the game's, so that they decide nothing.
ClassWide<Rng> stream;

float Draw(ParticleSystem::Range range) { return stream->Range(range.min, range.max); }

/// Even over the part of a sphere within `degrees` of +Z.
Vec3 DirectionInCone(float degrees) {
  // Slices of equal height on a sphere have equal areas, so an even draw of the cosine spreads
  // directions evenly. For 60 degrees it lies between 0.5 and 1.
  const float along = stream->Range(std::cos(Radians(degrees)), 1.0f);
  const float around = stream->Range(0.0f, 2 * kPi);
  const float across = std::sqrt(std::max(1 - along * along, 0.0f));
  return {across * std::cos(around), across * std::sin(around), along};
}

}  // namespace

void ParticleSystem::Play() {
  if (!IsLive()) return;
  emitting_ = rate > 0;
  streamTime_ = 0;
  if (prewarm && particles_.empty()) {
    constexpr int kWarmingSteps = 30;
    // Runs before the burst, so that the burst's particles start at age 0.
    for (int i = 0; i < kWarmingSteps; ++i) Simulate(lifetime.max / kWarmingSteps);
  }
  for (int i = 0; i < burst; ++i) Emit();
}

void ParticleSystem::OnEnable() {
  seat_.Take(*this);
  if (playOnEnable) Play();
}

void ParticleSystem::OnFrame() {
  if (IsPlaying()) Simulate(Time::Delta() * simulationSpeed);
}

void ParticleSystem::OnDisable() {
  seat_.Leave();
  emitting_ = false;
  particles_.clear();
}

void ParticleSystem::Simulate(float seconds) {
  // The exponential makes drag independent of the frame rate: two half steps slow a particle as
  // much as one whole step.
  const float kept = std::exp(-drag * seconds);
  const Vec3 down = localSpace ? glm::conjugate(Object().Rotation()) * -kUp : -kUp;
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = particle.velocity * kept + down * (gravity * seconds);
    particle.position += particle.velocity * seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

  if (!emitting_) return;
  // A stream that ends within this step owes only for the time it had left: 0.1 s of a 0.25 s step
  // when 0.9 of 1 s is gone.
  owed_ += rate * (looping ? seconds : std::min(seconds, duration - streamTime_));
  // The fraction left over carries to the next step. At 10 a second and 60 frames a second, that
  // makes one particle about every sixth frame.
  for (; owed_ >= 1; --owed_) Emit();
  streamTime_ += seconds;
  emitting_ = looping || streamTime_ < duration;
}

void ParticleSystem::Emit() {
  const Vec3 inBox{Draw({-1, 1}), Draw({-1, 1}), Draw({-1, 1})};
  const Vec3 heading = FromToRotation(kForward, direction) * DirectionInCone(spread);
  Particle particle{inBox * birthBox, heading * Draw(speed), Draw(size), Draw({0, 2 * kPi}), 0,
                    Draw(lifetime)};
  if (!localSpace) {
    particle.position = Object().Position() + Object().Rotation() * particle.position;
    particle.velocity = Object().Rotation() * particle.velocity;
  }
  // Shaping divides the age by the lifetime, so a lifetime of nought must not get in.
  if (particle.lifetime > 0) particles_.push_back(particle);
}
