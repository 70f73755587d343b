#include "backends/bullet/Dynamics.h"

#include "backends/bullet/Convert.h"

namespace bullet {
namespace {

/// Radians a second. A spent case is given a torque that would spin it into a blur.
constexpr float kFastestSpin = 20;
/// Stands in for grass and soil, which bring a rolling grenade to rest.
constexpr float kSpinDamping = 0.9f;
/// A body turns as reluctantly as one of this radius at least. Anything nimbler rolls off its one point of
/// contact within a step, and sinks.
constexpr float kLeastGyration = 0.06f;
constexpr float kFriction = 0.8f;
/// A slower impact than this does not bounce, so that a body at rest stays at rest.
constexpr float kSlowestBounce = 1;
/// How much further than it can travel a body looks for things to touch.
constexpr float kSurroundings = 0.5f;
/// Closer than this counts as touching.
constexpr float kContactGap = 0.005f;

/// Bullet's own pools are sized for thousands of bodies, and take megabytes.
btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 128;
  return info;
}

btRigidBody::btRigidBodyConstructionInfo Describe(const Solid& solid, float mass) {
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &solid.BulletShape());
  if (mass > 0) {
    solid.BulletShape().calculateLocalInertia(mass, info.m_localInertia);
    info.m_localInertia.setMax(btVector3(1, 1, 1) * mass * kLeastGyration * kLeastGyration);
  }
  info.m_startWorldTransform = solid.Transform();
  info.m_angularDamping = kSpinDamping;
  info.m_friction = kFriction;
  // The two sides of a contact multiply, so this leaves it to the body that moves.
  info.m_restitution = 1;
  return info;
}

Proxy& ProxyOf(const BodyStep& step) { return static_cast<Proxy&>(*step.proxy); }
Proxy& ProxyOf(const btCollisionObject& object) { return *static_cast<Proxy*>(object.getUserPointer()); }

}  // namespace

Dynamics::Resident::Resident(btDynamicsWorld& home, Proxy& proxy, float bodyMass, LayerMask layersMet)
    : world(home), body(Describe(proxy.GetSolid(), bodyMass)), mass(bodyMass) {
  body.setUserPointer(&proxy);
  if (mass > 0) {
    // A case falls several times its own size in one step.
    const Vec3 extents = FromBullet(proxy.GetSolid().Bounds().Extents());
    const float core = std::min({extents.x, extents.y, extents.z}) / 2;
    body.setCcdMotionThreshold(core);
    body.setCcdSweptSphereRadius(core);
    body.setActivationState(DISABLE_DEACTIVATION);
  }
  world.addRigidBody(&body, static_cast<int>(MaskOf(proxy.GetLayer())), static_cast<int>(layersMet));
}

Dynamics::Dynamics() : configuration_(SmallPools()) {
  world_.setGravity({0, 0, 0});
  // Scaled to the size of a case, contacts would be dropped at every step and it would never come to rest.
  dispatcher_.setDispatcherFlags(dispatcher_.getDispatcherFlags() &
                                 ~btCollisionDispatcher::CD_USE_RELATIVE_CONTACT_BREAKING_THRESHOLD);
  btContactSolverInfo& solving = world_.getSolverInfo();
  solving.m_restitutionVelocityThreshold = kSlowestBounce;
  // Undoing an overlap must never turn into speed: over a slow-motion step it would be a catapult.
  solving.m_splitImpulsePenetrationThreshold = 0;
}

void Dynamics::Simulate(std::span<BodyStep> steps, float seconds, LayerTrees& trees) {
  for (auto& [rank, resident] : residents_) {
    resident.needed = false;
    resident.step = nullptr;
  }
  for (BodyStep& step : steps) Launch(step, seconds);
  for (const BodyStep& step : steps) AdmitSurroundings(step, seconds, trees);
  std::erase_if(residents_, [](const auto& entry) { return !entry.second.needed; });

  world_.stepSimulation(seconds, /*maxSubSteps=*/0);

  for (int i = 0; i < dispatcher_.getNumManifolds(); ++i)
    NoteContacts(*dispatcher_.getManifoldByIndexInternal(i));
  for (BodyStep& step : steps) {
    const btRigidBody& body = residents_.at(ProxyOf(step).Rank()).body;
    step.position = FromBullet(body.getCenterOfMassPosition());
    step.rotation = FromBullet(body.getOrientation());
    step.velocity = FromBullet(body.getLinearVelocity());
    step.spin = FromBullet(body.getAngularVelocity());
  }
}

Dynamics::Resident& Dynamics::Admit(Proxy& proxy, float mass, LayerMask layersMet) {
  const auto known = residents_.find(proxy.Rank());
  if (known != residents_.end() && known->second.mass != mass) residents_.erase(known);
  Resident& resident = residents_.try_emplace(proxy.Rank(), world_, proxy, mass, layersMet).first->second;
  resident.needed = true;
  return resident;
}

void Dynamics::Launch(BodyStep& step, float seconds) {
  Resident& resident = Admit(ProxyOf(step), step.mass, step.meets.layers);
  resident.step = &step;

  btRigidBody& body = resident.body;
  body.setRestitution(step.bounciness);
  body.setCenterOfMassTransform(ToBullet(step.position, step.rotation));
  body.setLinearVelocity(ToBullet(step.velocity));
  const Vec3 spin = step.spin + FromBullet(body.getInvInertiaTensorWorld() * ToBullet(step.torque * seconds));
  body.setAngularVelocity(ToBullet(MoveTowards(kZero, spin, kFastestSpin)));
}

void Dynamics::AdmitSurroundings(const BodyStep& step, float seconds, LayerTrees& trees) {
  const float size = ProxyOf(step).GetSolid().Bounds().Extents().length();
  const float reach = size + Length(step.velocity) * seconds + kSurroundings;
  for (Proxy* near : trees.Within(btDbvtVolume::FromCR(ToBullet(step.position), reach), step.meets)) {
    const auto known = residents_.find(near->Rank());
    if (known != residents_.end() && known->second.needed) continue;
    Admit(*near, 0, kAllLayers).body.setWorldTransform(near->GetSolid().Transform());
  }
}

void Dynamics::NoteContacts(const btPersistentManifold& manifold) {
  for (int i = 0; i < manifold.getNumContacts(); ++i) {
    const btManifoldPoint& contact = manifold.getContactPoint(i);
    if (contact.getDistance() > kContactGap && contact.getAppliedImpulse() <= 0) continue;
    const Vec3 point = FromBullet(contact.getPositionWorldOnB());
    const Vec3 normal = FromBullet(contact.m_normalWorldOnB);
    NoteContact(*manifold.getBody0(), *manifold.getBody1(), point, normal);
    NoteContact(*manifold.getBody1(), *manifold.getBody0(), point, -normal);
  }
}

void Dynamics::NoteContact(const btCollisionObject& own, const btCollisionObject& other, Vec3 point,
                           Vec3 normal) {
  BodyStep* step = residents_.at(ProxyOf(own).Rank()).step;
  const Ref<Collider> collider = ProxyOf(other).Owner();
  if (step && std::ranges::find(step->touching, collider, &Collision::collider) == step->touching.end()) {
    step->touching.push_back({collider, point, normal});
  }
}

}  // namespace bullet
