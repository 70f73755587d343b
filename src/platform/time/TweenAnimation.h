// An authored pulse of an object's scale that the game plays and rewinds.
#pragma once

#include <optional>

#include "platform/scene/Component.h"
#include "platform/time/Tween.h"

class TweenAnimation : public Component {
 public:
  /// The local scale at the height of the pulse.
  Vec3 scale{1.2f, 1.2f, 1};
  /// Seconds there, and as many back. It pulses until it is rewound.
  float seconds = 0.15f;
  Ease ease = Ease::OutQuad;

  void Play();
  /// Stops, and puts the object back as it was before `Play`.
  void Rewind();
  bool IsPlaying() const { return restScale_.has_value(); }

 protected:
  void OnFrame() override;

 private:
  std::optional<Vec3> restScale_;
  float elapsed_ = 0;
};
