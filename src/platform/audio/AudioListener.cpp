#include "platform/audio/AudioListener.h"

#include "platform/scene/SceneObject.h"

namespace {

ClassWide<Pose> lastEars;

}  // namespace

void AudioListener::OnEnable() {
  // To the end of the roster, where it overrules the others.
  seat_.Leave();
  seat_.Take(*this);
}

Hearing AudioListener::Hear() {
  bool switchedOn = true;
  Roster<AudioListener>::ForEach([&](const AudioListener& listener) {
    if (!listener.IsEnabled()) switchedOn = false;
    if (listener.IsLive()) *lastEars = listener.Object().WorldPose();
  });
  return {*lastEars, switchedOn};
}
