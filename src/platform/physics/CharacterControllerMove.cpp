// One move of a controller: across, then up or down, then onto whatever is underfoot.
//
// The ground is never swept against. Its height is read directly, which is exact and far cheaper.
#include <limits>

#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsBackend.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"

namespace {

/// The gap kept from obstacles, so that the next sweep starts clear of them.
constexpr float kSkin = 0.01f;
/// A surface whose normal points up at least this much can be stood on: about 45 degrees.
constexpr float kFloorNormalY = 0.7f;
/// How far the ground may fall away for each unit walked before a walker is in the air.
constexpr float kSteepestDescent = 2;
/// A drop this small is stepped down even on the spot.
constexpr float kStepDown = 0.1f;
/// Enough to get out of a corner between two obstacles.
constexpr int kMostDeflections = 4;
constexpr float kShortestSlide = 1e-6f;

Vec3 Level(Vec3 vector) { return {vector.x, 0, vector.z}; }

/// Straight out from a surface as seen from above.
Vec3 Outward(Vec3 normal) {
  const Vec3 outward = Normalized(Level(normal));
  return outward == kZero ? kRight : outward;
}

bool IsLoose(const Collider& collider) {
  const Ref<RigidBody> body = collider.Body();
  return body && !body->IsKinematic();
}

}  // namespace

class CharacterController::Stride {
 public:
  Stride(CharacterController& walker, Vec3 motion)
      : walker_(walker),
        motion_(motion),
        capsule_(walker.Placed()),
        start_(capsule_.position),
        filter_{Physics::LayersMet(walker.Object().GetLayer()), kObstacle | kWalker, &walker},
        world_(WorldOf(filter_.layers)) {}

  void Take() {
    const float across = Length(Level(motion_));
    const bool clings = walker_.hugsGround || (walker_.grounded_ && motion_.y <= 0);
    const float reach = clings ? kStepDown + across * kSteepestDescent : 0;
    // Most strides cross open ground. One look at all the room that this one could take tells so, and then
    // none of its sweeps need be made. Walking goes at most `across` any way on the level, and the upright
    // part of the move climbs or drops at most as far as the motion does, then feels `reach` further down.
    const float aside = across + kSkin;
    open_ = !world_.AnyNear(capsule_, {-aside, -std::abs(motion_.y) - reach - kSkin, -aside},
                            {aside, std::abs(motion_.y) + kSkin, aside}, filter_);
    Walk(across);
    LeaveObstacles();
    Settle(reach);
  }

  Vec3 Travel() const { return capsule_.position - start_; }

  bool grounded = false;
  std::vector<ControllerHit> hits;

 private:
  /// Turns what is left of a move along the surface that stopped it.
  using Deflect = Vec3 (Stride::*)(Vec3 rest, Vec3 normal);

  const CapsuleShape& Form() const { return std::get<CapsuleShape>(capsule_.shape); }
  bool CanStandOn(Vec3 normal) const { return !walker_.hugsGround && normal.y >= kFloorNormalY; }

  float HeightAboveGround() const {
    const std::optional<float> ground = GroundHeight(capsule_.position, filter_.layers);
    return ground ? capsule_.position.y - Form().height / 2 - *ground
                  : std::numeric_limits<float>::infinity();
  }

  /// The first thing that stops the capsule. Loose bodies on the way are noted and passed.
  std::optional<RaycastHit> Sweep(Vec3 motion) {
    if (open_) return std::nullopt;
    for (const RaycastHit& hit : world_.Sweep(capsule_, motion, filter_)) {
      const bool loose = IsLoose(*hit.collider);
      // What starts out inside the capsule, such as a grenade leaving the hand, has not been run into.
      if (loose && hit.distance == 0) continue;
      if (std::ranges::find(hits, hit.collider, &ControllerHit::collider) == hits.end()) {
        hits.push_back({hit.collider, hit.collider->Body(), hit.point, hit.normal, Normalized(motion_)});
      }
      if (!loose) return hit;
    }
    return std::nullopt;
  }

  void Slide(Vec3 motion, Deflect deflect) {
    for (int i = 0; i < kMostDeflections && Length(motion) > kShortestSlide; ++i) {
      const std::optional<RaycastHit> hit = Sweep(motion);
      if (!hit) {
        capsule_.position += motion;
        return;
      }
      const Vec3 done = motion * (hit->distance / Length(motion));
      capsule_.position += done + (CanStandOn(hit->normal) ? kUp : Outward(hit->normal)) * kSkin;
      motion = (this->*deflect)(motion - done, hit->normal);
    }
  }

  void Walk(float distance) {
    Detour& detour = walker_.detour_;
    if (detour.freeDistance > Form().radius) detour = {};
    detour.freeDistance += distance;

    // Heading for the goal would lead straight back into a pocket, so until the lost ground has been made up
    // it feels its way along the obstacles.
    const Vec3 wanted = Normalized(Level(motion_));
    const Vec3 alongEdge = glm::cross(kUp, detour.outward) * detour.side - detour.outward;
    Slide(detour.setback > 0 ? Normalized(alongEdge) * distance : Level(motion_), &Stride::DeflectAcross);
    if (detour.side != 0) detour.setback = std::max(detour.setback - glm::dot(Travel(), wanted), 0.0f);
  }

  Vec3 DeflectAcross(Vec3 rest, Vec3 normal) {
    if (CanStandOn(normal)) return rest - normal * glm::dot(rest, normal);
    const Vec3 along = glm::cross(kUp, Outward(normal));
    if (!walker_.skirtsObstacles) return along * glm::dot(rest, along);

    Detour& detour = walker_.detour_;
    if (detour.side == 0) detour.side = glm::dot(rest, along) < 0 ? -1 : 1;
    detour.outward = Outward(normal);
    detour.freeDistance = 0;
    return along * (detour.side * Length(rest));
  }

  Vec3 DeflectUpright(Vec3 rest, Vec3 normal) {
    if (!CanStandOn(normal)) return rest - normal * glm::dot(rest, normal);
    grounded = true;
    return kZero;
  }

  /// Being put down, growing or following the ground can all leave the capsule inside something.
  void LeaveObstacles() {
    if (open_) return;
    for (const Penetration& overlap : world_.Overlap(capsule_, filter_)) {
      if (IsLoose(*overlap.collider)) continue;
      const Vec3 way = CanStandOn(overlap.normal) ? kUp : Outward(overlap.normal);
      capsule_.position += way * (overlap.depth + kSkin);
    }
  }

  /// Makes the upright part of the move, and stands on anything within `reach` below.
  void Settle(float reach) {
    float height = HeightAboveGround();
    const float climb = std::max(motion_.y, -std::max(height, 0.0f));
    if (walker_.hugsGround) {
      if (height > reach) capsule_.position.y += climb;
    } else {
      Slide(kUp * climb, &Stride::DeflectUpright);
    }
    if (grounded) return;

    height = HeightAboveGround();
    if (!walker_.hugsGround && height > kSkin && reach > 0) {
      const std::optional<RaycastHit> floor = Sweep(-kUp * std::min(height, reach));
      if (floor && CanStandOn(floor->normal)) {
        capsule_.position.y -= floor->distance - kSkin;
        grounded = true;
        return;
      }
    }
    // A move that ends on the ground may round to a hair above it.
    grounded = height <= (motion_.y > 0 ? reach : std::max(reach, kSkin));
    if (grounded) capsule_.position.y -= height;
  }

  CharacterController& walker_;
  const Vec3 motion_;
  PlacedShape capsule_;
  const Vec3 start_;
  const QueryFilter filter_;
  PhysicsBackend& world_;
  /// Nothing is near enough to be met on the way.
  bool open_ = false;
};

void CharacterController::Move(Vec3 motion) {
  if (!IsLive()) return;
  Stride stride(*this, motion);
  stride.Take();

  Object().SetPosition(Object().Position() + stride.Travel());
  grounded_ = stride.grounded;
  velocity_ = Time::Delta() > 0 ? stride.Travel() / Time::Delta() : kZero;
  for (const ControllerHit& hit : stride.hits) {
    Object().Notify("OnControllerHit", [&](Component& component) { component.OnControllerHit(hit); });
  }
}
