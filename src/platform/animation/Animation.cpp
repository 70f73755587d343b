#include "platform/animation/Animation.h"

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip) {
  if (!clip) return;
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
  auto clip = GetClip(name);
  if (!clip) return;
  AddClip(std::move(clip));
  entries_.back().speed = std::max(0.0f, speed);
  if (IsPlaying(name)) playingSpeed_ = entries_.back().speed;
}

float Animation::Speed(std::string_view name) const {
  for (const Entry& entry : entries_) {
    if (entry.clip->name == name) return entry.speed;
  }
  return 1;
}

void Animation::Play() {
  if (defaultClip) Play(defaultClip->name);
}

void Animation::CrossFade(std::string_view name, float seconds) {
  auto clip = GetClip(name);
  if (!clip || IsPlaying(name)) return;
  playingSpeed_ = Speed(name);
  Begin(std::move(clip), seconds);
}

void Animation::Sample(std::string_view name, float time) {
  if (const auto clip = GetClip(name)) Show(*clip, FindTargets(*clip), time, 1);
}

void Animation::OnEnable() {
  ClipPlayer::OnEnable();
  if (playAutomatically && !IsPlaying()) Play();
}
