// Between the engine's arithmetic and Bullet's. Rays, sweeps and contacts come out the same in a left-handed
// space as in a right-handed one, so the numbers cross unchanged.
#pragma once

#include <LinearMath/btTransform.h>

#include "platform/core/Math.h"

namespace bullet {

inline btVector3 ToBullet(Vec3 vector) { return {vector.x, vector.y, vector.z}; }
inline btTransform ToBullet(Vec3 position, Quat rotation) {
  return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }
inline Quat FromBullet(const btQuaternion& rotation) {
  return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

}  // namespace bullet
