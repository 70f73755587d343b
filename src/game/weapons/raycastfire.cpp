/*
 * Settles shots with rays. Fire first casts trial rays to learn whether a projectile would kill an
 * animal; if so, one slow-motion bullet takes the place of the whole shot, and if not, fresh rays
 * push and wound at once. The two stages share distanceDamage: PreFireBullet sets it, and
 * EarnsSlowMotion, MakeBullet and FireRaycastBullet read it, so the trial has to come first.
 * fireMelee stands apart, with its own reach, force and damage.
 */
#include "game/weapons/raycastfire.h"

#include "game/KorvelGameplayKit/Scripts/Enemy/AnimalDamageManager.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/EnemyCollider.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/GenericAnimal.h"
#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "game/KorvelGameplayKit/Scripts/Names.h"
#include "game/KorvelGameplayKit/Utils/Bullet.h"
#include "game/KorvelGameplayKit/Utils/BulletCam.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/physics/Physics.h"

using Korvel::AnimalColliderType;
using Korvel::AnimalDamageManager;
using Korvel::EnemyCollider;
using Korvel::GameplayManager;
using Korvel::GenericAnimal;

namespace {

constexpr float kBaseDamage = 100;
constexpr float kRange = 400;
constexpr int kFallOffDistance = 140;

constexpr float kSideOfHeadFactor = 1.5f;
constexpr float kLungBonus = 0.15f;
constexpr float kPointBlank = 10;
constexpr float kLongShotDivisor = 1.5f;
constexpr float kBirdFactor = 10;

constexpr float kVolleySpread = 1.5f;

constexpr float kMeleeReach = 3;
constexpr float kMeleeScatter = 0.1f;
constexpr float kMeleeForce = 500;
constexpr float kMeleeDamage = 50;

// Hits on the side of the head or the lungs return early, so their bonus holds at any distance.
// Elsewhere, with a fall-off distance of 140, a damage of 100 stays 100 up to 10 away, is 50 at
// 70, and is about 67 beyond 140.
float ZoneDamage(AnimalColliderType zone, float damage, float distance, float fallOffDistance) {
  using enum AnimalColliderType;
  if (zone == HEAD_LEFT || zone == HEAD_RIGHT) return damage * kSideOfHeadFactor;
  if (zone == LUNGSSHOT) return damage + damage * kLungBonus;
  // The curve reaches nothing at the fall-off distance, and steps back up for the long shots beyond it.
  if (distance > fallOffDistance) return damage / kLongShotDivisor;
  return distance > kPointBlank ? damage - distance / fallOffDistance * damage : damage;
}

void Push(const RaycastHit& hit, Vec3 force) {
  if (const auto body = hit.collider->Body()) body->AddForceAtPosition(force, hit.point);
}

}  // namespace

void raycastfire::OnCreate() {
  // These replace whatever values the fields held before the object was created.
  damage = kBaseDamage;
  range = kRange;
  maxDamageDistance = kFallOffDistance;
  inaccuracy = 0;
  audioSource = Object().GetInParents<AudioSource>();
  Object().SetLayer(kDefaultLayer);
}

// The two offsets are independent, so shots spread over a square, not a circle. Added to a unit
// forward vector, a halfWidth of 0.1 strays up to about 6 degrees along each axis.
Vec3 raycastfire::Scatter(float halfWidth) const {
  const float up = Random::Range(-halfWidth, halfWidth);
  const float right = Random::Range(-halfWidth, halfWidth);
  return Object().Up() * up + Object().Right() * right;
}

raycastfire::Target raycastfire::PreFireBullet(Vec3 position, Vec3 direction) {
  const auto hit = Physics::Raycast(position, Normalized(direction), range, mask);
  if (!hit) return {};
  SceneObject& struck = hit->collider->Object();
  SceneObject& root = struck.Root();
  // A miss, or a root without an AnimalDamageManager, gives an empty target and leaves
  // distanceDamage as it was.
  if (!root.Get<AnimalDamageManager>()) return {};

  // The full damage stands when the struck part has no EnemyCollider to name its zone.
  distanceDamage = damage;
  if (const auto zone = struck.Get<EnemyCollider>()) {
    distanceDamage = ZoneDamage(zone->colliderType, damage, Distance(Object().Position(), hit->point),
                                static_cast<float>(maxDamageDistance));
  }
  // Applied on top of the zone: a base of 100 on the side of a bird's head becomes 100 * 1.5 * 10
  // = 1500.
  if (const auto animal = root.Get<GenericAnimal>(); animal && animal->isBird) distanceDamage *= kBirdFactor;
  return {root, hit->point};
}

// Must follow the PreFireBullet call that made the target, since it compares that ray's
// distanceDamage. Damage equal to the remaining health counts as a kill. The manager is there to
// read because PreFireBullet returns no animal without one.
bool raycastfire::EarnsSlowMotion(const Target& target) const {
  return target.animal && GameplayManager::Instance()->CanSlowMotion &&
         distanceDamage >= target.animal->Get<AnimalDamageManager>()->CurrentHealth;
}

void raycastfire::Fire(const Sound& fireClip, const Template& bullet, bool followBullet) {
  // While a bullet is being followed the shot is dropped whole, with neither ray nor sound.
  if (BulletCam::IsFollowingBullet()) return;
  bulletPrefab = bullet;

  Vec3 aim = Object().Forward();
  for (int i = 0; i < projectilecount; ++i) {
    // The first trial ray flies straight. Later offsets add to the earlier ones, so the aim
    // wanders from ray to ray.
    if (i > 0) aim += Scatter(inaccuracy);
    const Target target = PreFireBullet(Object().Position(), aim);
    // Without a bullet template no shot goes to slow motion, and the rays below do the work.
    if (bulletPrefab && EarnsSlowMotion(target)) {
      FireBullet(*target.animal, target.point, followBullet, fireClip);
      return;
    }
  }
  for (int i = 0; i < projectilecount; ++i) FireRaycastBullet(fireClip);
}

void raycastfire::FireRaycastBullet(const Sound& fireClip) {
  const Vec3 wantedvector = Object().Forward() + Scatter(inaccuracy);
  if (const auto hit = Physics::Raycast(Object().Position(), Normalized(wantedvector), range, mask)) {
    SceneObject& struck = hit->collider->Object();
    SceneObject& root = struck.Root();
    Push(*hit, Object().Forward() * force);

    const auto zone = struck.Get<EnemyCollider>();
    // Stored before the damage message goes out, so that whatever answers it can already read
    // which part was struck.
    if (const auto animal = root.Get<GenericAnimal>(); animal && zone) animal->deadByAnimalCollider = zone;

    // The hub hears of a hit on scenery as well as on an animal, but not of a miss.
    const auto hub = GameplayManager::Instance();
    hub->NazdeekWalaAnimalFararKraDo(hit->point);
    hub->AlertNearbyAnimals();
    struck.SendUpward(Korvel::kDamageMessage, distanceDamage);
    if (const auto health = root.Get<AnimalDamageManager>()) health->ShowBloodImpact(hit->point, hit->normal);
  }
  // Stands outside the hit test, so a miss is heard too.
  if (audioSource) audioSource->PlayOneShot(fireClip);
}

// The template must carry a Bullet, as the result is dereferenced at once. The damage is set here
// so that it is in place before the caller fires.
Bullet& raycastfire::MakeBullet(const Template& source, Vec3 position) const {
  Bullet& bullet = *Instantiate(source, position, LookRotation(Object().Forward())).Get<Bullet>();
  bullet.damage = distanceDamage;
  return bullet;
}

void raycastfire::FireBullet(SceneObject& hitObject, Vec3 hitPoint, bool followBullet,
                             const Sound& fireClip) {
  MakeBullet(bulletPrefab, firePosition).SlowmotionFire(hitObject, hitPoint, followBullet, fireClip);
}

// Needs bulletPrefab to be set already. The count runs down so that the last bullet is the
// slow-motion one: of five projectiles, four fly plainly and the fifth is followed to the target.
void raycastfire::MultiBulletFire(SceneObject& hitObject, Vec3 hitPoint, const Sound& fireClip) {
  Log::Info("Multi bullet fire");
  // A pair flies as one bullet.
  const bool isPair = projectilecount == 2;
  for (int left = isPair ? 1 : projectilecount; left > 0; --left) {
    Bullet& bullet = MakeBullet(bulletPrefab, firePosition);
    SceneObject& object = bullet.Object();
    // The parent comes first, because the scatter below is an offset in the parent's space.
    object.SetParent(Object().Parent().Get());
    if (!isPair) {
      const float x = Random::Range(-kVolleySpread, kVolleySpread);
      const float y = Random::Range(-kVolleySpread, kVolleySpread);
      object.SetLocalPosition(object.LocalPosition() + Vec3{x, y, 0});
    }
    if (left == 1) {
      bullet.SlowmotionFire(hitObject, hitPoint, true, fireClip);
    } else {
      bullet.SimpleFire(Object().Forward(), fireClip);
    }
  }
}

// Casts a single ray with a slight scatter, and a stroke that meets nothing within 3 leaves no
// mark and does no damage.
void raycastfire::fireMelee() {
  const Vec3 aim = Normalized(Object().Forward() + Scatter(kMeleeScatter));
  const auto hit = Physics::Raycast(Object().Position(), aim, kMeleeReach, mask);
  if (!hit) return;
  SceneObject& struck = hit->collider->Object();
  Push(*hit, Object().Forward() * kMeleeForce);
  struck.SendUpward(Korvel::kDamageMessage, kMeleeDamage);

  const bool isFlesh = struck.Tag() == Korvel::tag::kFlesh;
  // Lays the mark's up axis along the surface normal, so that it lies flat on whatever was struck.
  SceneObject& mark =
      Instantiate(isFlesh ? impactblood : impactmelee, hit->point, FromToRotation(kUp, hit->normal));
  mark.Rotate(kUp, static_cast<float>(Random::Range(-90, 90)));
  // A mark on anything but flesh moves with the struck object, while blood is left where it
  // appeared.
  if (!isFlesh) mark.SetParent(&struck);
}
