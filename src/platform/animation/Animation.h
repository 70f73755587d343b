// Plays clips by name on its object's descendants, one at a time, in game time.
//
// A clip that does not loop holds its last pose and then no longer counts as playing. Deactivating the
// object stops the clip. A name that the player does not hold changes nothing.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/animation/ClipPlayer.h"

class Animation : public ClipPlayer {
 public:
  static constexpr float kDefaultFade = 0.3f;

  /// What `Play()` plays. It need not be added as well.
  std::shared_ptr<const AnimationClip> defaultClip;
  /// Starts the default clip whenever the component becomes live.
  bool playAutomatically = false;

  /// Replaces a clip of the same name. Null is ignored.
  void AddClip(std::shared_ptr<const AnimationClip> clip);
  /// Null when there is none of that name.
  std::shared_ptr<const AnimationClip> GetClip(std::string_view name) const;
  bool HasClip(std::string_view name) const { return GetClip(name) != nullptr; }
  /// In seconds at speed 1; 0 when there is no such clip.
  float Length(std::string_view name) const;
  /// How fast that clip runs, now and whenever it is played again. Never below 0.
  void SetSpeed(std::string_view name, float speed);
  /// The share of that clip at which it starts from now on. If it is playing, it jumps there.
  void SetPhase(std::string_view name, float share);

  // A clip that is already playing just goes on: `Stop` first to have it start again.

  void Play();
  void Play(std::string_view name) { CrossFade(name, 0); }
  void CrossFade(std::string_view name, float seconds = kDefaultFade);
  /// Leaves the objects in the pose they have.
  void Stop() { End(); }

  bool IsPlaying() const { return Playing() != nullptr; }
  bool IsPlaying(std::string_view name) const { return Playing() && Playing()->name == name; }

  /// Puts the objects at once in that clip's pose at `time`, without playing it.
  void Sample(std::string_view name, float time);

 protected:
  void OnEnable() override;
  float Steer() override { return playingSpeed_; }

 private:
  struct Entry {
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1;
    float phase = 0;
  };

  /// Null when there is no such clip.
  Entry* Find(std::string_view name);

  std::vector<Entry> entries_;
  float playingSpeed_ = 1;
};
