// The shot engine of every weapon: its object's position and forward axis are the line of fire.
//
// A pull of the trigger first works out what the shot would do to the animal in that line. If it would kill
// the level's last one, a real bullet flies in slow motion; any other shot is settled at once by a ray.
#pragma once

#include <memory>

#include "platform/scene/Template.h"

class AudioClip;
class AudioSource;
class Bullet;

class raycastfire : public Component {
 public:
  using Sound = std::shared_ptr<const AudioClip>;

  /// The animal in the line of fire, if any, and where the shot would strike it.
  struct Target {
    Ref<SceneObject> animal;
    Vec3 point = kZero;
  };

  /// Where a slow-motion bullet appears.
  Vec3 firePosition = kZero;
  float force = 500;
  float damage = 50;
  float range = 100;
  /// What the latest pre-shot that found an animal would do to it: the damage that shots deliver.
  float distanceDamage = 0;
  int maxDamageDistance = 50;
  LayerMask mask = kAllLayers;
  int projectilecount = 1;
  float inaccuracy = 0.1f;
  /// What the knife leaves on flesh, and on anything else.
  Template impactblood, impactmelee;
  Template bulletPrefab;

  /// One pull of the trigger. Without a `bullet` there is no slow motion.
  void Fire(const Sound& fireClip, const Template& bullet, bool followBullet);
  /// Sets `distanceDamage` when it finds an animal.
  Target PreFireBullet(Vec3 position, Vec3 direction);
  /// Whether the pre-shot that has just found `target` would be the kill that earns slow motion.
  bool EarnsSlowMotion(const Target& target) const;
  void FireRaycastBullet(const Sound& fireClip);
  void FireBullet(SceneObject& hitObject, Vec3 hitPoint, bool followBullet, const Sound& fireClip);
  void MultiBulletFire(SceneObject& hitObject, Vec3 hitPoint, const Sound& fireClip);
  void fireMelee();

  /// A projectile at `position` that points along the line of fire and carries `distanceDamage`.
  Bullet& MakeBullet(const Template& source, Vec3 position) const;

 protected:
  void OnCreate() override;

 private:
  Vec3 Scatter(float halfWidth) const;

  Ref<AudioSource> audioSource;
};
