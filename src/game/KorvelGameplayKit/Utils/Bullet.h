// A projectile that really flies: the slow-motion bullet of a level's last kill, and every arrow.
//
// In slow motion it homes onto the point that the pre-shot found and kills whichever animal it meets. Fired
// plainly it goes straight and deals its `damage`.
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Template.h"

class AudioClip;
class AudioSource;
class Camera;
class Renderer;
class RigidBody;

class Bullet : public Component {
 public:
  float moveSpeed = 0;
  float damage = 0;
  /// In a followed shot it sheds its first renderer in mid-flight.
  bool breakBullet = false;
  /// Seconds of flight before it is given up.
  float destroyAfter = 3;
  std::vector<Ref<Renderer>> myRenderers;
  /// The view of a followed shot; by default the first camera below the bullet.
  Ref<Camera> slowmoCamera;
  bool switchLightAtDay = false;
  std::vector<Ref<SceneObject>> bulletLights;
  Template bloodEffect;

  void SlowmotionFire(SceneObject& animal, Vec3 point, bool followBullet,
                      std::shared_ptr<const AudioClip> fireClip);
  void SimpleFire(Vec3 direction, std::shared_ptr<const AudioClip> fireClip);
  /// The launch itself.
  void Fire();
  void HandleAnimalLights();

  bool IsFired() const { return isFired; }
  bool HasHit() const { return hitted; }
  /// Where a slow-motion shot is going.
  Vec3 HitPoint() const { return hitPoint; }

  void OnCollision(const Collision& collision) override;

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnDestroy() override;

 private:
  void Hide();
  void HandOverCamera(SceneObject& animal);

  Ref<RigidBody> myRB;
  Ref<AudioSource> myAudioSource;
  Ref<SceneObject> target;
  Vec3 hitPoint = kZero;
  Vec3 fireDirection = kZero;
  bool isFired = false;
  bool isSlowmoFire = false;
  bool hitted = false;
};
