// Each land by day and by night: from the stand, to the side, through a scope and from the air.
#include "content/lands/Land.h"
#include "content/weapons/Weapons.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/Quality.h"
#include "tools/gallery/Gallery.h"

namespace {

using content::Habitat;
using content::TimeOfDay;

// One scene serves all the pictures of a land. Only the camera and the quality change between
// them, so each shot depends on what the ones before it left set.
void ShootLand(Gallery& gallery, const std::string& name, Habitat habitat, TimeOfDay time) {
  if (!gallery.Wants(name)) return;
  Studio studio;
  // The number differs for each pair of habitat and time while habitats stay below ten: habitat 2
  // at time 1 gives 3 + 2 + 10 = 15.
  content::Land land(habitat, time, 3 + static_cast<int>(habitat) + 10 * static_cast<int>(time));
  const Vec3 herd[] = {land.AtBearing(-3, 30), land.AtBearing(11, 44), land.AtBearing(-16, 70)};
  // The corridors have to be reserved before Build puts up the land.
  for (const Vec3 spot : herd) land.ReserveCorridor(land.Stand(), spot, 3);
  land.Build();
  const auto species = content::SpeciesOf(habitat);
  for (size_t i = 0; i < std::size(herd); ++i) {
    // The species repeat when the habitat has fewer than three. The animals are turned to 100, 270
    // and 440 degrees, the last being the same as 80.
    Instantiate(content::AnimalModel(species[i % species.size()]), herd[i], AngleAxis(100 + 170.0f * i, kUp));
  }

  const Vec3 eye = land.Stand() + kUp * content::kEyeHeight;
  Camera& camera = Studio::AddCamera(eye, eye + kForward);
  Quality::SetLevel(QualityLevel::High);
  studio.Run(0.5f);
  gallery.Shoot(name + "-ahead-high");
  // The side and scope pictures stay at this level too.
  Quality::SetLevel(QualityLevel::Low);
  gallery.Shoot(name + "-ahead");

  camera.Object().SetEuler({4, -62, 0});
  gallery.Shoot(name + "-side");

  // Aims at the farthest of the three animals, a little above its feet.
  camera.Object().LookAt(herd[2] + kUp * 2.0f);
  camera.fieldOfView = 14;
  gallery.Shoot(name + "-scope");

  camera.Object().SetPosition(land.AtBearing(-20, 45) + kUp * 16.0f);
  camera.Object().LookAt(land.Lake() + kUp * 15.0f);
  camera.fieldOfView = 55;
  // The same view at both qualities, to show what high quality adds.
  for (const auto& [level, suffix] : {std::pair(QualityLevel::Low, "-low"), {QualityLevel::High, "-high"}}) {
    Quality::SetLevel(level);
    gallery.Shoot(name + suffix);
  }
}

const Album album("lands", [](Gallery& gallery) {
  const std::pair<std::string, Habitat> lands[] = {{"alpine", Habitat::Alpine},
                                                   {"forest", Habitat::Forest},
                                                   {"savanna", Habitat::Savanna},
                                                   {"snow", Habitat::Snow}};
  for (const auto& [name, habitat] : lands) {
    ShootLand(gallery, "lands-" + name + "-day", habitat, TimeOfDay::Day);
    ShootLand(gallery, "lands-" + name + "-night", habitat, TimeOfDay::Night);
  }
});

}  // namespace
