// How an animal looks: its clips, the skin and variant part that it draws at birth, and the x-ray view.
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Component.h"

class Animation;
class Renderer;
class Texture;
struct AnimationClip;
struct Material;

namespace Korvel {

class GenericAnimal;

class AnimalAnimationManager : public Component {
 public:
  using Clip = std::shared_ptr<const AnimationClip>;

  /// The animal takes part in the x-ray view, and its death counts toward the shot goals.
  bool showXRayView = false;
  Ref<Renderer> animalRenderer;
  Ref<Renderer> organsRendrer;
  std::vector<std::shared_ptr<const Texture>> skinTextures;
  /// Variant parts, each with a renderer; exactly one is shown.
  std::vector<Ref<SceneObject>> randomVisibleObjects;
  std::vector<Ref<SceneObject>> animalLights;

  Clip idleClip, walkClip, runClip;
  Clip attackClip, hitClip;
  /// Played when the animal takes fright.
  Clip alertStart;
  // The name of every death clip contains "death".
  Clip idleDeathClip, runDeathClip, attackDeathClip;
  Clip idleDeath_F, idleDeath_L, idleDeath_R;
  Clip idleHeadDeath_L, idleHeadDeath_R;
  Clip runHeadDeath_L, runHeadDeath_R;

  /// Seconds that a flinch lasts; worked out on creation.
  float getHitAnimTime = 0;

  /// Cross-fades to `clip`. A clip that the animal does not have changes nothing.
  void PlayAnimation(const Clip& clip);
  /// True stops every clip; false plays the last one again.
  void StopAnimation(bool stop);
  bool IsLastPlayedAnimIsDeath() const;
  /// Seconds that the bullet camera stays on the dying animal.
  float GetDeathPlayingAnimationClipTime() const;

  void ToggleXRayView(bool doNotSwitchOffOrganColliders, bool forAnimalPreview);
  void SwitchOffXRayView();
  /// For an animal spawned in play: takes part if the level has shot goals, and catches up with the view.
  void JoinLevelXRayView();
  void AnimalLights(bool toggle);

 protected:
  void OnCreate() override;

 private:
  void Wear(const std::shared_ptr<Material>& material);

  Ref<Animation> myAnimation;
  Ref<GenericAnimal> genericAnimal;
  std::shared_ptr<Material> originalMaterial;
  Clip lastPlayedAnimClip;
  int randomVisibleObjectNo = 0;
  bool xrayEnabled = false;
};

}  // namespace Korvel
