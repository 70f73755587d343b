// Contact sheets of the animals: every species, their faces, their clips frame by frame, and the x-ray view.
#include "content/animals/Animals.h"

#include "content/Layers.h"
#include "content/kit/MeshBuilder.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/AnimalAnimationManager.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/EnemyCollider.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/GenericAnimal.h"
#include "platform/animation/Animation.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/PostVolume.h"
#include "platform/rendering/Renderer.h"
#include "platform/rendering/ScreenCapture.h"
#include "tools/gallery/ContactSheet.h"
#include "tools/gallery/Gallery.h"

namespace {

using namespace content;
using Korvel::AnimalName;

// In degrees. Shoot and TintZones both reckon with it, so it has to match the camera that took the
// picture.
constexpr float kFieldOfView = 20;

/// A lawn on which one animal at a time is photographed, and the grid that the pictures are pasted into.
class Sheet {
 public:
  // The studio is the size of one cell, so each capture is one cell. It is built in the
  // initialiser list because the body already creates objects in its scene.
  Sheet(Gallery& gallery, std::string name, glm::ivec2 cell, int columns)
      : gallery_(gallery), name_(std::move(name)), studio_(cell), columns_(columns) {
    SceneObject& lawn = SceneObject::Create("Lawn");
    MeshBuilder builder;
    builder.color = Rgb(0x86a552);
    builder.Lathe({{40, 0}, {0, 0}}, 16);
    lawn.Add<Renderer>(builder.Build());
    auto& environment = lawn.Add<Environment>();
    environment.atmosphere.towardSun = Normalized({0.5f, 0.7f, 0.45f});
    environment.groundHeight = [](float, float) { return 0.0f; };
    // This pose is only a start: Shoot and ShootFromEye each set their own before they capture.
    camera_ = Studio::AddCamera(kUp, kZero, kFieldOfView);
    camera_->postProcessing = true;
    xRayEffect = camera_->Object().Add<PostVolume>();
    xRayEffect->SetEnabled(false);
  }

  // The animal before is switched off, not destroyed, so one at a time stands on the lawn. A frame
  // then passes before the caller poses or shoots the new one.
  void Show(const Template& model) {
    if (subject) subject->SetActive(false);
    subject = Instantiate(model);
    studio_.Frames();
  }

  /// `bearing` is 0 from the front and 90 from the animal's right; `extent` is the height that fits the
  /// picture.
  void Shoot(Vec3 target, float extent, float bearing, float elevation = 6) {
    // Half the extent over the tangent of half the angle: an extent of 2 gives 1 / tan(10°), about
    // 5.67.
    const float distance = extent / 2 / std::tan(Radians(kFieldOfView / 2));
    // The pitch is negated so that a positive elevation lifts the camera above the target and a
    // negative one looks up from below.
    camera_->Object().SetPosition(target + FromEuler({-elevation, bearing, 0}) * kForward * distance);
    camera_->Object().LookAt(target);
    cells_.push_back(ScreenCapture::Capture());
  }

  // Frames by height or by 0.72 of the length, whichever is more, so long, low animals fit too:
  // height 1 and length 2 give 1.44 * 1.4, about 2.02. Aiming at 0.42 of the extent leaves about
  // 0.08 of it below the feet.
  void ShootWhole(const AnimalTraits& traits, float bearing, float margin = 1.4f) {
    const float extent = std::max(traits.height, traits.length * 0.72f) * margin;
    Shoot({0, extent * 0.42f, traits.length * 0.08f}, extent, bearing);
  }

  // Leaves the camera at 65 degrees, while Shoot and TintZones count on kFieldOfView, so a sheet
  // uses either this or them.
  void ShootFromEye(float distance) {
    camera_->fieldOfView = 65;
    camera_->Object().SetLocalPose({{0, 1.75f, distance}, FromEuler({0, 180, 0})});
    cells_.push_back(ScreenCapture::Capture());
  }

  /// Tints each pixel of the latest picture by the zone that a shot through it would strike.
  void TintZones() {
    // Indexed by the numeric value of the zone, so the order follows that enum and its values must
    // stay below 9.
    constexpr uint32_t kTints[] = {0x3060ff, 0x30c0ff, 0x30e070, 0xffd020, 0xff9020,
                                   0xb060ff, 0xff2020, 0xff40c0, 0xffffff};
    Bitmap& picture = cells_.back();
    // The distance in pixels at which the picture would fill the camera's view: 190 / tan(10°),
    // about 1078, for a height of 380.
    const float focus = picture.height / 2.0f / std::tan(Radians(kFieldOfView / 2));
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        // Rows count downwards while the camera's y points up, hence the reversed y. The camera
        // and the animal must still stand as they did when the picture was taken.
        const Vec3 sight =
            camera_->Object().Rotation() * Vec3(x - picture.width / 2, picture.height / 2 - y, focus);
        const auto hit = Physics::Raycast(camera_->Object().Position(), sight, 100, kShootable);
        // Pixels whose ray meets nothing within 100 units keep their colour.
        if (!hit) continue;
        // Relies on each collider in the kShootable layer having an EnemyCollider on its own
        // object.
        const auto zone = hit->collider->Object().Get<Korvel::EnemyCollider>()->colliderType;
        picture.At(x, y) =
            ToRgba8(Lerp(ToColor(picture.At(x, y)), Rgb(kTints[static_cast<int>(zone)]), 0.35f));
      }
    }
  }

  // Call this after the last shot. The cells fill the sheet from left to right in the order they
  // were taken, and there must be at least one.
  void Hang() { gallery_.Hang(name_, ContactSheet(cells_, columns_)); }

  Ref<SceneObject> subject;
  Ref<PostVolume> xRayEffect;

 private:
  Gallery& gallery_;
  std::string name_;
  Studio studio_;
  int columns_;
  Ref<Camera> camera_;
  std::vector<Bitmap> cells_;
};

/// The species of these families, or all of them.
std::vector<AnimalName> SpeciesIn(const std::vector<Family>& families = {}) {
  std::vector<AnimalName> found;
  // The order of the enum is also the order of the cells on a sheet.
  for (int i = 0; i < Korvel::kAnimalNameCount; ++i) {
    const auto species = static_cast<AnimalName>(i);
    if (families.empty() || std::ranges::count(families, TraitsOf(species).family)) found.push_back(species);
  }
  return found;
}

void ShootSpecies(Gallery& gallery, const std::string& name, const std::vector<AnimalName>& list,
                  glm::ivec2 cell, int columns, Stance stance = Stance::Standing) {
  // Asked before the sheet is made, because a sheet starts a whole game.
  if (!gallery.Wants(name)) return;
  Sheet sheet(gallery, name, cell, columns);
  for (const AnimalName species : list) {
    sheet.Show(AnimalModel(species, stance));
    if (stance == Stance::Lying) {
      // A lying animal is framed by its length alone. In a cell of 400 by 260, an extent of 0.95
      // lengths shows about 1.46 lengths across.
      sheet.Shoot({0, 0.6f, TraitsOf(species).length * 0.1f}, TraitsOf(species).length * 0.95f, 80, 10);
    } else {
      sheet.ShootWhole(TraitsOf(species), 68, 1.5f);
    }
  }
  sheet.Hang();
}

void ShootFaces(Gallery& gallery) {
  if (!gallery.Wants("animals-faces")) return;
  Sheet sheet(gallery, "animals-faces", {400, 340}, 5);
  for (const AnimalName species : SpeciesIn()) {
    sheet.Show(AnimalModel(species));
    // The head is looked up on the model itself, so the aim follows each species' build, and the
    // extent grows with its length: 0.9 for a length of 2.
    const Vec3 head = sheet.subject->FindDescendant("Head_M")->Position();
    sheet.Shoot(head + kForward * 0.2f, TraitsOf(species).length * 0.45f, 35);
  }
  sheet.Hang();
}

void ShootBirds(Gallery& gallery) {
  if (!gallery.Wants("animals-birds")) return;
  Sheet sheet(gallery, "animals-birds", {330, 250}, kBirdCount);
  // Stance, time in the clip and camera elevation. With kBirdCount columns, each entry here
  // becomes one row of the sheet.
  const std::tuple<Stance, float, float> rows[] = {{Stance::Running, 0, -20},
                                                   {Stance::Running, 0.1f, 8},
                                                   {Stance::Running, 0.3f, 45},
                                                   {Stance::Lying, 0, 25}};
  for (const auto& [stance, time, elevation] : rows) {
    for (int i = 0; i < kBirdCount; ++i) {
      sheet.Show(BirdModel(static_cast<Bird>(i), stance));
      // Lifted so that the camera stays above the lawn: at -20 degrees and an extent of 2.7 it
      // sits about 2.6 below its target, which would be underground for a bird at height 0.
      if (stance != Stance::Lying) sheet.subject->SetPosition(kUp * 6.0f);
      sheet.subject->Get<Animation>()->Sample("run", time);
      sheet.Shoot(sheet.subject->Position() + kUp * 0.4f, 2.7f, 55, elevation);
    }
  }
  sheet.Hang();
}

// One row for each clip and one column for each frame. The poses are sampled directly, with no
// game time passing between the pictures.
void ShootClips(Gallery& gallery, const std::string& name, AnimalName species) {
  if (!gallery.Wants(name)) return;
  constexpr int kFrames = 8;
  Sheet sheet(gallery, name, {250, 200}, kFrames);
  sheet.Show(AnimalTemplate(species));
  Animation& animation = *sheet.subject->Get<Animation>();
  for (const char* clip :
       {"walk", "run", "alert", "attack", "hit", "left_death", "front_death", "run_death"}) {
    // A loop ends where it began, so its last step is left out; other clips are shown to their
    // very end. A loop of 0.8 seconds is sampled from 0 to 0.7, a death of 1.4 seconds from 0 to
    // 1.4.
    const int steps = animation.GetClip(clip)->looping ? kFrames : kFrames - 1;
    for (int frame = 0; frame < kFrames; ++frame) {
      animation.Sample(clip, animation.Length(clip) * frame / steps);
      sheet.ShootWhole(TraitsOf(species), 82, 1.35f);
    }
  }
  sheet.Hang();
}

/// Each attacker at the height of its strike, as the hunter sees it.
void ShootAttacks(Gallery& gallery) {
  if (!gallery.Wants("animals-attacks")) return;
  Sheet sheet(gallery, "animals-attacks", {400, 360}, 4);
  for (const AnimalName species : SpeciesIn()) {
    if (!TraitsOf(species).predator) continue;
    sheet.Show(AnimalTemplate(species));
    sheet.subject->Get<Animation>()->Sample("attack", 0.45f);
    // The camera stands at the animal's own attackDistance, so the picture changes when that is
    // tuned.
    sheet.ShootFromEye(sheet.subject->Get<Korvel::GenericAnimal>()->attackDistance);
  }
  sheet.Hang();
}

// Four cells, and so one row, for each species: the zones on the plain body, the zones under
// x-ray, then the x-ray view untinted from two bearings.
void ShootXRay(Gallery& gallery) {
  if (!gallery.Wants("animals-xray")) return;
  Sheet sheet(gallery, "animals-xray", {480, 380}, 4);
  for (const AnimalName species : {AnimalName::AXIS_DEER, AnimalName::BROWN_BEAR, AnimalName::BISON}) {
    sheet.Show(AnimalTemplate(species));
    // The species before left the effect on.
    sheet.xRayEffect->SetEnabled(false);
    sheet.ShootWhole(TraitsOf(species), 90);
    sheet.TintZones();

    sheet.xRayEffect->SetEnabled(true);
    const auto looks = sheet.subject->Get<Korvel::AnimalAnimationManager>();
    looks->animalRenderer->material = XRayBodyMaterial();
    for (const auto& part : looks->randomVisibleObjects) part->Get<Renderer>()->material = XRayBodyMaterial();
    looks->organsRendrer->material = XRayOrgansMaterial();
    // Has to come before the second TintZones, whose rays should meet the organs and not the body
    // around them.
    sheet.subject->Get<Korvel::GenericAnimal>()->ShowOnlyOrgansColliders(true);
    sheet.ShootWhole(TraitsOf(species), 90);
    sheet.TintZones();
    for (const float bearing : {90.0f, 35.0f}) sheet.ShootWhole(TraitsOf(species), bearing);
  }
  sheet.Hang();
}

const Album album("animals", [](Gallery& gallery) {
  using enum Family;
  ShootSpecies(gallery, "animals-all", SpeciesIn(), {400, 300}, 5);
  ShootSpecies(gallery, "animals-grazing", SpeciesIn(), {320, 240}, 5, Stance::Grazing);
  ShootSpecies(gallery, "animals-lying", SpeciesIn(), {400, 260}, 5, Stance::Lying);
  ShootSpecies(gallery, "animals-close-deer", SpeciesIn({Deer, Antelope}), {460, 380}, 3);
  ShootSpecies(gallery, "animals-close-herds", SpeciesIn({Goat, Cattle, Boar, Small}), {460, 340}, 3);
  ShootSpecies(gallery, "animals-close-hunters", SpeciesIn({Bear, Cat, Dog}), {400, 290}, 4);
  ShootFaces(gallery);
  ShootBirds(gallery);
  ShootClips(gallery, "animals-clips-deer", AnimalName::AXIS_DEER);
  ShootClips(gallery, "animals-clips-tiger", AnimalName::BENGAL_TIGER);
  ShootClips(gallery, "animals-clips-bear", AnimalName::BROWN_BEAR);
  ShootAttacks(gallery);
  ShootXRay(gallery);
});

}  // namespace
