/*
 * Brings the physics back end up to date only when it is asked about a layer. Enabling, moving or
 * resizing a collider puts it on its layer's waiting list, and WorldOf places everything on the
 * requested lists before it hands out the back end. A back end obtained any other way could
 * therefore hold old poses. Ground heights and trigger layers skip this path and are read from
 * rosters of enabled colliders.
 */
#include "platform/physics/Collider.h"

#include <array>
#include <bit>

#include "platform/core/Backend.h"
#include "platform/physics/PhysicsBackend.h"
#include "platform/scene/SceneObject.h"

namespace {

/// The colliders that are not where the back end believes, by layer.
struct Backlog {
  // These are plain pointers, so a collider has to take itself off before it dies; both OnDisable
  // and the destructor see to that.
  std::array<std::vector<Collider*>, kLayerCount> waiting;
  /// The layers whose list may hold any.
  LayerMask layers = 0;
};

ClassWide<Backlog> backlog;
ClassWide<uint64_t> timesEnabled{0};

}  // namespace

Collider::Collider(ColliderShape shape, Kind kind) : shape_(std::move(shape)), kind_(kind) {}

Collider::~Collider() { StopWaiting(); }

void Collider::Resize(ColliderShape shape) {
  if (shape == shape_) return;
  shape_ = std::move(shape);
  // One that is switched off needs no placing now, since OnEnable queues it anyway.
  if (IsLive()) AwaitPlacing();
}

Ref<RigidBody> Collider::Body() const { return Object().Get<RigidBody>(); }

PlacedShape Collider::Placed() const { return Place(shape_, Object().WorldPose()); }

Collider::Role Collider::GetRole() const {
  if (IsTrigger()) return kTrigger;
  return std::holds_alternative<HeightFieldShape>(shape_) ? kGround : kObstacle;
}

PhysicsBackend& Collider::WorldOf(LayerMask layers) {
  PhysicsBackend& world = Backend<PhysicsBackend>::Get();
  // Visits the set bits from the lowest up, as due & (due - 1) clears the lowest: 0b1010 gives
  // layer 1, then layer 3.
  for (LayerMask due = backlog->layers & layers; due != 0; due &= due - 1) {
    auto& waiting = backlog->waiting[std::countr_zero(due)];
    for (Collider* collider : waiting) collider->PlaceProxy(world);
    waiting.clear();
  }
  backlog->layers &= ~layers;
  return world;
}

std::optional<float> Collider::GroundHeight(Vec3 point, LayerMask layers) {
  std::optional<float> highest;
  Roster<Collider, Grounds>::ForEach([&](const Collider& ground) {
    if (!HasLayer(layers, ground.layer_)) return;
    const Vec3 origin = ground.Object().Position();
    const HeightField& field = *std::get<HeightFieldShape>(ground.shape_).field;
    const float height = origin.y + field.HeightAt(point.x - origin.x, point.z - origin.z);
    // For the first ground found, value_or compares the height with itself.
    highest = std::max(height, highest.value_or(height));
  });
  return highest;
}

LayerMask Collider::TriggerLayers() {
  LayerMask layers = 0;
  Roster<Collider, Triggers>::ForEach([&](const Collider& trigger) { layers |= MaskOf(trigger.layer_); });
  return layers;
}

void Collider::OnEnable() {
  // Enabling again gives a new, higher rank, while a change of layer keeps the old one.
  rank_ = ++*timesEnabled;
  layer_ = Object().GetLayer();
  if (GetRole() == kGround) groundSeat_.Take(*this);
  if (GetRole() == kTrigger) triggerSeat_.Take(*this);
  Object().ReportMoves(*this);
  AwaitPlacing();
}

void Collider::OnDisable() {
  StopWaiting();
  proxy_.reset();
  groundSeat_.Leave();
  triggerSeat_.Leave();
}

void Collider::OnMoved() {
  if (!IsLive()) return;
  if (layer_ != Object().GetLayer()) {
    // Must come before layer_ changes, because layer_ tells which list waitingAt_ refers to. The
    // proxy was added under the old layer, so it is dropped and made afresh at the next placing.
    StopWaiting();
    proxy_.reset();
    layer_ = Object().GetLayer();
  }
  AwaitPlacing();
}

void Collider::AwaitPlacing() {
  // However often it moves between two queries, it is listed once and placed once.
  if (waitingAt_ != kNotWaiting) return;
  auto& waiting = backlog->waiting[layer_];
  waitingAt_ = waiting.size();
  waiting.push_back(this);
  backlog->layers |= MaskOf(layer_);
}

void Collider::StopWaiting() {
  if (waitingAt_ == kNotWaiting) return;
  auto& waiting = backlog->waiting[layer_];
  // Fills the gap with the last entry, so removal takes constant time: taking A out of [A, B, C]
  // leaves [C, B], with C's index now 0. If this collider is itself the last, it is written onto
  // itself, which is why its own index is reset only at the end.
  waiting[waitingAt_] = waiting.back();
  waiting[waitingAt_]->waitingAt_ = waitingAt_;
  waiting.pop_back();
  waitingAt_ = kNotWaiting;
}

void Collider::PlaceProxy(PhysicsBackend& world) {
  // WorldOf clears the whole list after its loop, so only the index is reset here.
  waitingAt_ = kNotWaiting;
  if (!proxy_) proxy_ = world.AddCollider(*this, layer_, rank_);
  proxy_->Place(Placed());
}
