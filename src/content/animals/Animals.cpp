/*
 * Answers what is known of each animal and hands out templates that make it hunted, dead or on
 * show. The beasts' traits are worked out together from their rows, without a mesh, while a bird's
 * come with its creature. The templates capture no more than the kind and the motion, and their
 * functions ask for the creature when they run, so a beast that is merely listed or named is not
 * built for it.
 */
#include "content/animals/Animals.h"

#include "content/animals/Beast.h"
#include "content/animals/Birds.h"
#include "content/animals/Figure.h"
#include "content/animals/Hunted.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/AnimalDamageManager.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/GenericAnimal.h"
#include "platform/audio/AudioSource.h"

namespace content {
namespace {

using animals::Motion;
using Korvel::AnimalName;

/// In the order of `Stance`.
constexpr Motion kStanceMotions[] = {Motion::Idle, Motion::Graze, Motion::Run, Motion::Alert, Motion::Lying};

// Takes each number from 0 to kCount - 1 for a kind, so the enumeration may have no gaps. A kind
// comes out once even if its homes name the habitat twice.
template <class Kind, int kCount>
std::vector<Kind> LivingIn(Habitat habitat) {
  std::vector<Kind> found;
  for (int i = 0; i < kCount; ++i) {
    if (std::ranges::count(TraitsOf(static_cast<Kind>(i)).homes, habitat))
      found.push_back(static_cast<Kind>(i));
  }
  return found;
}

template <class Kind>
Template Model(Kind kind, Motion motion) {
  return {std::string(TraitsOf(kind).displayName), [kind, motion](SceneObject& root) {
            animals::AddDisplayFigure(root, animals::CreatureOf(kind), motion);
          }};
}

/// It takes over at the moment of death, so it falls and cries out itself.
Template Corpse(AnimalName species) {
  return {std::string(TraitsOf(species).displayName) + " corpse", [species](SceneObject& root) {
            animals::AddDisplayFigure(root, animals::CreatureOf(species), Motion::IdleDeath);
            auto& voice = root.Add<AudioSource>();
            voice.clip = CallOf(TraitsOf(species).family, Call::Death);
            voice.playOnEnable = true;
          }};
}

std::shared_ptr<Material> XRayMaterial(Color tint, int order) {
  return std::make_shared<Material>(
      Material{.tint = tint, .shading = Shading::XRay, .blend = Blend::Transparent, .order = order});
}

}  // namespace

// The first call fills the table for all species in their order, so a species' number is its
// index. If one has no row, RowOf throws, and the next call starts the table afresh.
const AnimalTraits& TraitsOf(AnimalName species) {
  static const std::vector<AnimalTraits> kTraits = [] {
    std::vector<AnimalTraits> traits;
    for (int i = 0; i < Korvel::kAnimalNameCount; ++i) {
      traits.push_back(animals::TraitsOf(animals::RowOf(static_cast<AnimalName>(i))));
    }
    return traits;
  }();
  return kTraits.at(static_cast<int>(species));
}

const AnimalTraits& TraitsOf(Bird bird) { return animals::CreatureOf(bird).traits; }

std::vector<AnimalName> SpeciesOf(Habitat habitat) {
  return LivingIn<AnimalName, Korvel::kAnimalNameCount>(habitat);
}

std::vector<Bird> BirdsOf(Habitat habitat) { return LivingIn<Bird, kBirdCount>(habitat); }

Template AnimalTemplate(AnimalName species) {
  return {std::string(TraitsOf(species).displayName), [species](SceneObject& root) {
            animals::MakeHunted(root, animals::CreatureOf(species));
            // MakeHunted has to come first, since both components that are filled in here must
            // already be on the root.
            root.Get<Korvel::GenericAnimal>()->animalName = species;
            if (animals::RowOf(species).leavesCorpse)
              root.Get<Korvel::AnimalDamageManager>()->deadbody = Corpse(species);
          }};
}

Template BirdTemplate(Bird bird) {
  return {std::string(TraitsOf(bird).displayName),
          [bird](SceneObject& root) { animals::MakeHunted(root, animals::CreatureOf(bird)); }};
}

Template AnimalModel(AnimalName species, Stance stance) {
  // The stance's number picks the motion, so a new stance needs its motion at the same place in
  // kStanceMotions: Lying is 4 and takes the fifth.
  return Model(species, kStanceMotions[static_cast<int>(stance)]);
}

Template BirdModel(Bird bird, Stance stance) { return Model(bird, kStanceMotions[static_cast<int>(stance)]); }

std::shared_ptr<Material> XRayBodyMaterial() { return XRayMaterial({0.35f, 1.25f, 1.9f, 0.72f}, 0); }

/// Brighter than white can be, since the x-ray shading dims whatever faces the eye.
std::shared_ptr<Material> XRayOrgansMaterial() { return XRayMaterial({2.3f, 0.62f, 0.3f, 1}, 1); }

}  // namespace content
