// The ears of the scene. Sounds are heard from the listener that was enabled last; while none is active,
// from where the last one was.
//
// Disabling a listener is the switch for the game's sound: as long as a disabled one exists, on an active
// object or not, only sources with `ignoresListenerSwitch` are heard.
#pragma once

#include "platform/scene/Component.h"

/// How the scene is heard at one moment.
struct Hearing {
  Pose ears;
  bool switchedOn = true;
};

class AudioListener : public Component {
 public:
  /// For the engine.
  static Hearing Hear();

 protected:
  void OnCreate() override { seat_.Take(*this); }
  void OnEnable() override;
  void OnDestroy() override { seat_.Leave(); }

 private:
  Roster<AudioListener>::Seat seat_;
};
