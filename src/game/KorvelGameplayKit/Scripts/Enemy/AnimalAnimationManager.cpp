/*
 * Draws an animal's skin and variant part once at creation, then cross-fades its clips and swaps
 * its materials for the x-ray view. PlayAnimation remembers the clip it started, which
 * StopAnimation plays again and the death check reads. The x-ray methods share one flag and the
 * material kept at creation. They dress the animal through Wear, which treats the body and the
 * shown variant part alike.
 */
#include "game/KorvelGameplayKit/Scripts/Enemy/AnimalAnimationManager.h"

#include "game/KorvelGameplayKit/Scripts/Enemy/GenericAnimal.h"
#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "platform/animation/Animation.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/rendering/Renderer.h"

namespace Korvel {
namespace {

/// The bullet camera lingers this long after a death's clip.
constexpr float kDeathLinger = 0.25f;

}  // namespace

void AnimalAnimationManager::OnCreate() {
  myAnimation = Object().Get<Animation>();
  genericAnimal = Object().Get<GenericAnimal>();

  const int skin = Random::Range(0, static_cast<int>(skinTextures.size()));
  // A bird keeps no original material. Both x-ray switches turn back for birds, so the gap is not
  // felt there.
  if (!genericAnimal->isBird && animalRenderer) {
    originalMaterial = animalRenderer->material;
    if (originalMaterial && !skinTextures.empty()) originalMaterial->mainTexture = skinTextures[skin];
  }
  randomVisibleObjectNo = Random::Range(0, static_cast<int>(randomVisibleObjects.size()));
  for (int i = 0; i < std::ssize(randomVisibleObjects); ++i) {
    randomVisibleObjects[i]->SetActive(i == randomVisibleObjectNo);
  }
  AnimalLights(false);
  // Without a hit clip a flinch still needs a length, so one between 1 and 1.5 seconds is drawn.
  getHitAnimTime = hitClip ? hitClip->length : Random::Range(1.0f, 1.5f);
  SwitchOffXRayView();
}

void AnimalAnimationManager::AnimalLights(bool toggle) {
  if (animalLights.empty()) Log::Info("There is no light attached to Animal");
  for (const auto& light : animalLights) light->SetActive(toggle);
}

void AnimalAnimationManager::PlayAnimation(const Clip& clip) {
  // Leaving before the clip is recorded keeps lastPlayedAnimClip to clips that the animation
  // component really has.
  if (!myAnimation || !clip || !myAnimation->HasClip(clip->name)) return;
  myAnimation->CrossFade(clip->name);
  lastPlayedAnimClip = clip;
}

void AnimalAnimationManager::StopAnimation(bool stop) {
  if (stop) {
    myAnimation->Stop();
  } else if (lastPlayedAnimClip) {
    myAnimation->Play(lastPlayedAnimClip->name);
  }
}

bool AnimalAnimationManager::IsLastPlayedAnimIsDeath() const {
  return lastPlayedAnimClip && Contains(lastPlayedAnimClip->name, "death");
}

// The first clip in the list that is playing decides: one of 2 seconds gives 2.25. With none
// playing, 0.25 remains.
float AnimalAnimationManager::GetDeathPlayingAnimationClipTime() const {
  for (const Clip& clip : {idleDeathClip, runDeathClip, attackDeathClip, idleDeath_F, idleDeath_L,
                           idleDeath_R, idleHeadDeath_L, idleHeadDeath_R, runHeadDeath_L, runHeadDeath_R}) {
    if (clip && myAnimation->IsPlaying(clip->name)) return clip->length + kDeathLinger;
  }
  return kDeathLinger;
}

void AnimalAnimationManager::ToggleXRayView(bool doNotSwitchOffOrganColliders, bool forAnimalPreview) {
  if (genericAnimal->isBird || (!showXRayView && !genericAnimal->viewAnimal)) return;
  xrayEnabled = !xrayEnabled;
  Log::Info("XRAy_Enable: {}, ", BoolText(xrayEnabled));
  if (!doNotSwitchOffOrganColliders) genericAnimal->ShowOnlyOrgansColliders(xrayEnabled);
  // The x-ray materials go on only when the view turns on with forAnimalPreview set. Every other
  // case puts the original material back.
  if (xrayEnabled && forAnimalPreview) {
    auto hub = GameplayManager::Instance();
    Wear(hub->xRayMaterial_Body);
    if (organsRendrer) organsRendrer->material = hub->xRayMaterial_Organs;
  } else {
    Wear(originalMaterial);
  }
}

void AnimalAnimationManager::SwitchOffXRayView() {
  if (genericAnimal->isBird) return;
  // The exchange clears the flag and reports its old value, so the material is restored only if
  // the view was on. The colliders are reset either way.
  if (std::exchange(xrayEnabled, false)) Wear(originalMaterial);
  genericAnimal->ShowOnlyOrgansColliders(false);
}

void AnimalAnimationManager::JoinLevelXRayView() {
  auto hub = GameplayManager::Instance();
  // This must come before the toggle, which ignores an animal with showXRayView false unless it is
  // a preview.
  showXRayView = hub->CurrentLevel->HasShotGoals();
  if (hub->XRayEnabled) ToggleXRayView(false, true);
}

void AnimalAnimationManager::Wear(const std::shared_ptr<Material>& material) {
  if (animalRenderer) animalRenderer->material = material;
  if (randomVisibleObjects.empty()) return;
  if (auto part = randomVisibleObjects[randomVisibleObjectNo]->Get<Renderer>()) part->material = material;
}

}  // namespace Korvel
