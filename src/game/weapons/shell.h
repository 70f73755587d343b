// A spent case. It flies in the weapon's view, and joins the world when it lands.
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Layer.h"

class AudioClip;
class AudioSource;

class shell : public Component {
 public:
  /// Seconds until it is removed.
  float waitTime = 2;
  Ref<AudioSource> myAudioSource;
  std::vector<std::shared_ptr<const AudioClip>> shellsounds;
  /// The one layer that it lands on.
  LayerMask desiredmask = MaskOf(kDefaultLayer);

  void OnCollision(const Collision&) override;

 protected:
  void OnFirstFrame() override;
};
