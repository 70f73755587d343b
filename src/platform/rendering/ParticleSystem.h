// Smoke, sparks, dust and snow: small shapes that face the camera, thrown out from an object.
//
// All of one system's particles are one draw. They vanish when it is disabled or its object deactivated.
#pragma once

#include <vector>

#include "platform/core/Random.h"
#include "platform/rendering/Material.h"
#include "platform/scene/Component.h"

class ParticleSystem final : public Component {
 public:
  /// Each particle draws its own value from between these.
  struct Range {
    float min = 0;
    float max = 0;
  };

  enum class Shape {
    Puff,    ///< Round, fading to its edge.
    Chip,    ///< A hard-edged tumbling flake.
    Streak,  ///< Drawn out along its path.
  };

  struct Particle {
    Vec3 position;
    Vec3 velocity;
    float size;
    float angle;
    float age;
    float lifetime;
  };

  /// Throws the burst and starts the stream; particles already in the air stay.
  void Play();
  /// Streaming, or with particles in the air.
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }
  const std::vector<Particle>& Particles() const { return particles_; }

  bool playOnEnable = true;
  /// Multiplies game time.
  float simulationSpeed = 1;

  /// Particles thrown at once by `Play`.
  int burst = 0;
  /// Particles a second, for `duration` seconds or, when looping, for as long as it is live.
  float rate = 0;
  float duration = 1;
  bool looping = false;
  /// Starts as if it had been streaming for a lifetime already.
  bool prewarm = false;

  /// Half the size of the box in which particles are born.
  Vec3 birthBox = kZero;
  /// A unit vector in the object's frame.
  Vec3 direction = kForward;
  /// The greatest angle from it, in degrees: 180 throws every way.
  float spread = 20;
  Range speed{1, 2};
  Range lifetime{0.5f, 1};
  /// The width at birth, and how many times that it is at death.
  Range size{0.1f, 0.2f};
  float growth = 1;
  /// Downward, in units a second squared; negative rises.
  float gravity = 0;
  /// The share of its speed that a particle loses in a second.
  float drag = 0;
  /// Particles move with the object, not through the world. The object's scale is ignored either way.
  bool localSpace = false;

  Shape shape = Shape::Puff;
  /// A particle fades away as it comes to fill this share of the view's height, like a leaf before a lens.
  float largestInView = 1e9f;
  Color startColor = kWhite;
  Color endColor = WithAlpha(kWhite, 0);
  /// Transparent particles are dimmed to the scene's light; additive ones shine.
  Blend blend = Blend::Transparent;

 protected:
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  void Simulate(float seconds);
  void Emit();

  std::vector<Particle> particles_;
  bool emitting_ = false;
  float streamTime_ = 0;
  /// The part of a particle that the stream still owes.
  float owed_ = 0;
  Roster<ParticleSystem>::Seat seat_;
};
