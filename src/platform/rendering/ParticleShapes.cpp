/*
 * Rebuilds a system's particles as world-space triangles for one camera. Each particle in front of
 * the eye gets a `Billboard` spanned by the camera's right and up, and a colour blended by age,
 * lit, then faded. What still shows goes to the helper for its shape, which appends to one shared
 * vertex list. The system itself is only read, so several cameras can shape the same particles.
 */
#include "platform/rendering/ParticleShapes.h"

#include "platform/rendering/ParticleSystem.h"
#include "platform/scene/SceneObject.h"

namespace {

constexpr int kPuffSides = 8;
/// A puff is at full strength out to this share of its radius.
constexpr float kPuffCore = 0.45f;
constexpr float kChipTurnsPerSecond = 0.8f;
/// A streak is as long as the way it goes in this time.
constexpr float kStreakSeconds = 0.04f;
/// A stream's particles fade in over this share of their life, so that none pops up.
constexpr float kFadeIn = 0.08f;
/// They also fade out as they drift to within this many of their own widths of the eye, where one snowflake
/// would blot out a mountain.
constexpr float kNearestWidths = 20;

/// A particle's place, with the half-axes of its shape.
struct Billboard {
  Vec3 center;
  Vec3 right;
  Vec3 up;
  Color color;

  Vec3 Rim(float angle) const { return right * std::cos(angle) + up * std::sin(angle); }
};

// Each of the eight sides adds three triangles: a solid one from the middle to the core's edge,
// and two that fade from there to the rim. A puff is therefore 72 vertices.
void AddPuff(std::vector<ParticleVertex>& out, const Billboard& board, float angle) {
  const Rgba8 solid = ToRgba8(board.color);
  const Rgba8 faded = ToRgba8(WithAlpha(board.color, 0));
  Vec3 from = board.Rim(angle);
  for (int side = 1; side <= kPuffSides; ++side) {
    const Vec3 to = board.Rim(angle + side * 2 * kPi / kPuffSides);
    const ParticleVertex middle{board.center, solid};
    const ParticleVertex coreFrom{board.center + from * kPuffCore, solid};
    const ParticleVertex coreTo{board.center + to * kPuffCore, solid};
    const ParticleVertex rimFrom{board.center + from, faded};
    const ParticleVertex rimTo{board.center + to, faded};
    out.insert(out.end(), {middle, coreFrom, coreTo, coreFrom, rimFrom, rimTo, coreFrom, rimTo, coreTo});
    from = to;
  }
}

// `along` and `across` are half-axes; the two triangles share the edge from head to tail.
void AddDiamond(std::vector<ParticleVertex>& out, Vec3 center, Vec3 along, Vec3 across, Color color) {
  const Rgba8 solid = ToRgba8(color);
  const ParticleVertex head{center + along, solid};
  const ParticleVertex tail{center - along, solid};
  out.insert(out.end(), {head, {center + across, solid}, tail, head, tail, {center - across, solid}});
}

}  // namespace

PlannedParticles ShapeParticles(const ParticleSystem& system, const Camera& camera,
                                const Atmosphere& atmosphere) {
  const Pose& eye = camera.Object().WorldPose();
  const float halfViewHeight = std::tan(Radians(camera.fieldOfView) / 2);
  PlannedParticles shaped{.blend = system.blend};
  const Pose frame =
      system.localSpace ? Pose{system.Object().Position(), system.Object().Rotation()} : Pose{};
  // The light's alpha of 1 leaves a particle's opacity alone.
  const Color light = system.blend == Blend::Additive ? kWhite : Color(atmosphere.LightOn(kUp), 1);
  const Vec3 right = eye.rotation * kRight;
  const Vec3 up = eye.rotation * kUp;
  const Vec3 forward = eye.rotation * kForward;

  for (const ParticleSystem::Particle& particle : system.Particles()) {
    const Vec3 center = frame.Apply(particle.position);
    // Depth along the view, not distance: the fade by size below divides by it, so it must be
    // above nought.
    const float ahead = glm::dot(center - eye.position, forward);
    if (ahead <= 0) continue;
    const float life = particle.age / particle.lifetime;
    // `size` is a width, hence the half. A size of 0.2 with a growth of 3 has a radius of 0.2
    // midway through its life.
    const float radius = particle.size * Lerp(1.0f, system.growth, life) / 2;
    Billboard board{center, right * radius, up * radius,
                    Lerp(system.startColor, system.endColor, life) * light};
    if (system.looping) {
      const float widths = Distance(center, eye.position) / (2 * radius);
      // Gone at 20 widths from the eye, half faded at 30 and whole from 40 on.
      board.color.a *= Clamp01(life / kFadeIn) * Clamp01(widths / kNearestWidths - 1);
    }

    // The share of the view's height is radius / (ahead * halfViewHeight). With `largestInView` at
    // 0.5, a particle is whole up to a share of 0.25, half faded at 0.375 and gone at 0.5.
    board.color.a *= Clamp01(2 - 2 * radius / (ahead * halfViewHeight * system.largestInView));
    if (board.color.a <= 0) continue;

    switch (system.shape) {
      case ParticleSystem::Shape::Puff: AddPuff(shaped.vertices, board, particle.angle); break;
      case ParticleSystem::Shape::Chip: {
        const float turn = particle.angle + particle.age * kChipTurnsPerSecond * 2 * kPi;
        // Swings between 0.3 and 0.9, so the flake seems to tip over but never thins to a line.
        const float tumble = 0.6f + 0.3f * std::sin(turn * 1.7f);
        AddDiamond(shaped.vertices, center, board.Rim(turn), board.Rim(turn + kPi / 2) * tumble, board.color);
        break;
      }
      case ParticleSystem::Shape::Streak: {
        const Vec3 path = frame.rotation * particle.velocity;
        // At speed 10 and radius 0.05 the half-length is 0.2 + 0.05. The added radius keeps a slow
        // streak from shrinking to a sliver.
        const Vec3 along = path * (kStreakSeconds / 2) + Normalized(path) * radius;
        // Square to both the path and the line of sight, so the streak turns its broad side to the
        // eye.
        const Vec3 across = Normalized(glm::cross(path, center - eye.position)) * radius;
        AddDiamond(shaped.vertices, center, along, across, board.color);
        break;
      }
    }
  }
  return shaped;
}
