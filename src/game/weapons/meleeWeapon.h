// The knife, out only for the length of a stroke. Answers the message "melee".
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/SceneObject.h"

class AudioClip;
class AudioSource;
struct AnimationClip;

class meleeWeapon : public Component {
 public:
  std::shared_ptr<const AudioClip> attackSound;
  Ref<AudioSource> myAudioSource;
  std::vector<std::shared_ptr<const AnimationClip>> attackAnims;
  /// Carries the shot engine whose line the blade follows.
  Ref<SceneObject> rayfirer;
  /// Seconds into the stroke at which it lands.
  float firedelay = 0.2f;

  void melee();

 protected:
  void OnCreate() override { Listen("melee", &meleeWeapon::melee); }

 private:
  Sequence Land();
};
