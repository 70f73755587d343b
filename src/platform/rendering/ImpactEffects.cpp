/*
 * Casts a ray from the main camera along its forward axis, looks up the layer of what it hits in
 * `surfaces`, and instantiates the effect found there.
 */
#include "platform/rendering/ImpactEffects.h"

#include "platform/physics/Physics.h"
#include "platform/rendering/Camera.h"

Ref<ImpactEffects> ImpactEffects::Find() {
  Ref<ImpactEffects> found;
  Roster<ImpactEffects>::ForEach([&](ImpactEffects& effects) { found = effects; });
  return found;
}

void ImpactEffects::ShowBulletHit() const {
  const auto camera = Camera::Main();
  if (!camera) return;
  const auto hit = Physics::Raycast(camera->Object().Position(), camera->Object().Forward(), range, mask);
  if (!hit) return;
  // The first entry for a layer wins; a later one for the same layer never shows.
  const auto surface = std::ranges::find(surfaces, hit->collider->Object().GetLayer(), &Surface::layer);
  if (surface != surfaces.end()) Instantiate(surface->effect, hit->point, FromToRotation(kUp, hit->normal));
}
