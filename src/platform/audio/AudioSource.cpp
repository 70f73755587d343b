/*
 * Keeps time for clips and one-shots by adding up seconds itself, and lists what can be heard as
 * voices. Starting a sound seats its source in the roster, and the two static calls visit seated
 * sources only. AdvanceAll moves their sounds on and unseats a source with nothing sounding;
 * AudibleVoices changes no playing state and works out gain and direction for one Hearing.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioListener.h"
#include "platform/scene/SceneObject.h"

namespace {

/// A voice quieter than this is not worth one of the device's.
constexpr float kFaintestGain = 0.001f;

ClassWide<uint64_t> timesPlayed{0};

}  // namespace

// Ids count up from 1 across all sources, so a clip that is started again can be told from its
// earlier playing.
AudioSource::Playing::Playing(AudioClipPtr started) : id(++*timesPlayed), clip(std::move(started)) {}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::Play() {
  // Not `IsLive`: a neighbour may start the sound while the object's components are still being created.
  if (!IsEnabled() || !Object().IsActive()) return;
  const bool resumes = paused_ && current_ && current_->clip == clip;
  paused_ = false;
  // The seat is kept here, since one-shots may still be ringing; Advance gives it up once nothing
  // sounds.
  if (!clip) return current_.reset();
  if (!resumes) current_.emplace(clip);
  seat_.Take(*this);
}

void AudioSource::PlayOneShot(AudioClipPtr shot) {
  if (!shot || !IsEnabled() || !Object().IsActive()) return;
  oneShots_.emplace_back(std::move(shot));
  seat_.Take(*this);
}

void AudioSource::Pause() { paused_ = true; }

void AudioSource::Stop() {
  current_.reset();
  oneShots_.clear();
  seat_.Leave();
}

bool AudioSource::IsPlaying() const { return IsClipPlaying() || !oneShots_.empty(); }

void AudioSource::AdvanceAll(float realSeconds) {
  Roster<AudioSource>::ForEach([&](AudioSource& source) { source.Advance(realSeconds); });
}

void AudioSource::Advance(float realSeconds) {
  const double played = realSeconds * Rate();
  // A clip that was swapped, or set to null, ends here even while paused, so setting the old one
  // back later does not revive it.
  if (current_ && current_->clip != clip) current_.reset();
  if (IsClipPlaying()) {
    current_->seconds += played;
    // A 2 second loop that reaches 2.5 goes on at 0.5. A clip without length cannot wrap and ends
    // below instead.
    if (loop && clip->Length() > 0) {
      current_->seconds = std::fmod(current_->seconds, clip->Length());
    } else if (current_->seconds >= clip->Length()) {
      current_.reset();
    }
  }

  for (Playing& shot : oneShots_) shot.seconds += played;
  std::erase_if(oneShots_, [](const Playing& shot) { return shot.seconds >= shot.clip->Length(); });
  // A paused source leaves too but keeps its current clip and time, and Play seats it again.
  if (!IsPlaying()) seat_.Leave();
}

std::vector<Voice> AudioSource::AudibleVoices(const Hearing& hearing) {
  std::vector<Voice> voices;
  Roster<AudioSource>::ForEach([&](const AudioSource& source) { source.AddVoices(hearing, voices); });
  return voices;
}

void AudioSource::AddVoices(const Hearing& hearing, std::vector<Voice>& voices) const {
  // Only the voices are withheld: a muted source still advances and comes back further on in its
  // sound.
  if (mute || !(hearing.switchedOn || ignoresListenerSwitch)) return;

  const Vec3 offset = glm::conjugate(hearing.ears.rotation) * (Object().Position() - hearing.ears.position);
  const float falloff = Length(offset) > minDistance ? minDistance / Length(offset) : 1;
  // With minDistance 10, a source 40 away has a falloff of 0.25; at a spatialBlend of 0.5 that
  // makes a factor of 0.625.
  const float gain =
      Clamp01(volume) * Lerp(1.0f, falloff, spatialBlend) * (mixer ? mixer->Gain(mixerParameter) : 1);
  if (gain < kFaintestGain) return;

  // Halfway between ahead and straight behind the blend cancels to zero, which is no direction, so
  // ahead stands in.
  Vec3 direction = Normalized(Lerp(kForward, Normalized(offset), spatialBlend));
  if (direction == kZero) direction = kForward;
  const auto add = [&](const Playing& playing, bool loops) {
    voices.push_back({playing.id, playing.clip, playing.seconds, loops, gain, Rate(), direction, priority});
  };
  if (IsClipPlaying()) add(*current_, loop);
  for (const Playing& shot : oneShots_) add(shot, false);
}
