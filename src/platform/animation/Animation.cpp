/*
 * Holds clips by name, each with its own speed and starting phase, and hands the chosen one to
 * `ClipPlayer` to run. Both forms of `Play` end in `CrossFade`. Plain lookups leave the default
 * clip outside the list; `Find` gives it an entry once a setting or playback needs one.
 */
#include "platform/animation/Animation.h"

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip) {
  if (!clip) return;
  // The old entry's speed and phase go with it. If the old clip is playing, it plays on, since the
  // player holds it separately.
  std::erase_if(entries_, [&](const Entry& entry) { return entry.clip->name == clip->name; });
  entries_.push_back({std::move(clip)});
}

std::shared_ptr<const AnimationClip> Animation::GetClip(std::string_view name) const {
  for (const Entry& entry : entries_) {
    if (entry.clip->name == name) return entry.clip;
  }
  return defaultClip && defaultClip->name == name ? defaultClip : nullptr;
}

float Animation::Length(std::string_view name) const {
  const auto clip = GetClip(name);
  return clip ? clip->length : 0;
}

void Animation::SetSpeed(std::string_view name, float speed) {
  Entry* entry = Find(name);
  if (!entry) return;
  entry->speed = std::max(0.0f, speed);
  if (IsPlaying(name)) playingSpeed_ = entry->speed;
}

void Animation::SetPhase(std::string_view name, float share) {
  Entry* entry = Find(name);
  if (!entry) return;
  entry->phase = Clamp01(share);
  // A phase of 0.25 in a 2-second clip jumps to 0.5 s.
  if (IsPlaying(name)) Seek(entry->phase * entry->clip->length);
}

void Animation::Play() {
  if (defaultClip) Play(defaultClip->name);
}

void Animation::CrossFade(std::string_view name, float seconds) {
  const Entry* entry = Find(name);
  if (!entry || IsPlaying(name)) return;
  playingSpeed_ = entry->speed;
  Begin(entry->clip, seconds);
  // Must follow `Begin`, which sets the time back to 0.
  Seek(entry->phase * entry->clip->length);
}

void Animation::Sample(std::string_view name, float time) {
  const auto clip = GetClip(name);
  if (!clip) return;
  // What that clip leaves alone must be as the playing one would have put it.
  CatchUp();
  Show(*clip, FindTargets(*clip), time, 1);
}

void Animation::OnEnable() {
  ClipPlayer::OnEnable();
  if (playAutomatically && !IsPlaying()) Play();
}

// The pointer is good only until `entries_` next changes, as adding or erasing can move the
// entries.
Animation::Entry* Animation::Find(std::string_view name) {
  for (Entry& entry : entries_) {
    if (entry.clip->name == name) return &entry;
  }
  return defaultClip && defaultClip->name == name ? &entries_.emplace_back(Entry{defaultClip}) : nullptr;
}
