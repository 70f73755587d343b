// A blast: it throws loose things about and wounds whatever is near, the player too.
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Component.h"

class AudioClip;
class AudioSource;

class explosionForce : public Component {
 public:
  float radius = 5;
  float power = 200;
  /// Seconds until its object is removed.
  float waitTime = 5;
  float damage = 150;
  Ref<AudioSource> myaudio;
  std::vector<std::shared_ptr<const AudioClip>> explodeSounds;
  /// The way it stands, however the grenade lay.
  Vec3 myrotation = kZero;

 protected:
  void OnFirstFrame() override;
};
