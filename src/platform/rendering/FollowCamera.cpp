/*
 * Closes a fixed share of the remaining gap at each physics step, then turns from the new place,
 * not the old.
 */
#include "platform/rendering/FollowCamera.h"

#include "platform/scene/SceneObject.h"

void FollowCamera::OnPhysicsStep() {
  if (!target) return;
  const Vec3 watched = target->Position();
  Object().SetPosition(Lerp(Object().Position(), watched + generalOffset, catchUp));
  Object().LookAt(watched);
}
