// The hand that throws a grenade, out only for the length of a throw. Answers the message "throwstuff".
#pragma once

#include <memory>

#include "platform/scene/Template.h"

class AudioClip;
class AudioSource;
class weaponselector;

class throwgrenade : public Component {
 public:
  float throwforce = 200;
  /// Seconds into the throw at which the grenade leaves the hand.
  float ejectdelay = 1;
  Template projectile;
  std::shared_ptr<const AudioClip> throwSound;
  Ref<AudioSource> myAudioSource;
  /// Found by its name when not set.
  Ref<SceneObject> player;

  void throwstuff();

 protected:
  void OnCreate() override { Listen("throwstuff", &throwgrenade::throwstuff); }
  void OnDisable() override;

 private:
  Sequence LetFly();

  Ref<weaponselector> inventory;
  bool inHand_ = false;
};
