// Tumbles loose bodies in a Bullet world.
//
// That world holds only the bodies and what is near enough to touch them in this step, so a bouncing case
// costs the same in a forest as on a bare field.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <map>
#include <memory>
#include <span>

#include "backends/bullet/LayerTrees.h"

namespace bullet {

class Dynamics {
 public:
  Dynamics();

  void Simulate(std::span<BodyStep> steps, float seconds, LayerTrees& trees);
  /// Lets go of a proxy, whose shape is about to be destroyed.
  void Forget(const Proxy& proxy) { residents_.erase(proxy.Rank()); }

 private:
  /// A proxy's body, in the world for as long as this lives.
  struct Resident {
    Resident(btDynamicsWorld& home, Proxy& proxy, float bodyMass, LayerMask layersMet);
    ~Resident() { world.removeRigidBody(&body); }

    btDynamicsWorld& world;
    btRigidBody body;
    /// 0 for what stands still.
    float mass;
    bool needed = true;
    /// Where its contacts go, during a step that moves it.
    BodyStep* step = nullptr;
  };

  Resident& Admit(Proxy& proxy, float mass, LayerMask layersMet);
  void Launch(BodyStep& step, float seconds);
  void AdmitSurroundings(const BodyStep& step, float seconds, LayerTrees& trees);
  void NoteContacts(const btPersistentManifold& manifold);
  void NoteContact(const btCollisionObject& own, const btCollisionObject& other, Vec3 point, Vec3 normal);

  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
  /// By rank.
  std::map<uint64_t, Resident> residents_;
};

}  // namespace bullet
