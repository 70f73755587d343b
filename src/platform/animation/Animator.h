// A small state machine over clips, steered by named parameters.
//
// Every frame it fades to the first state whose `when` holds. A state without one is entered only by
// `Play`, and keeps the machine until its clip has ended.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/ClipPlayer.h"

class Animator : public ClipPlayer {
 public:
  struct State {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    std::function<bool(const Animator&)> when = {};
    /// How fast the clip runs; 1 when not given.
    std::function<float(const Animator&)> speed = {};
    /// The seconds that `when` takes to bring this state in.
    float fade = 0.2f;
  };

  std::vector<State> states;

  /// Starts that state from its beginning. An unknown name changes nothing.
  void Play(std::string_view state);
  /// Empty before the first.
  std::string_view CurrentState() const;

  // A parameter that was never set reads as false or 0.

  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  void SetFloat(std::string_view name, float value);
  /// Moves the parameter toward `value` as far as `step` seconds allow, with `dampTime` as its time constant.
  void SetFloat(std::string_view name, float value, float dampTime, float step);
  float GetFloat(std::string_view name) const;

 protected:
  void OnDisable() override;
  float Steer() override;

 private:
  static constexpr int kNoState = -1;

  void Enter(int state, float fade);

  std::map<std::string, float, std::less<>> parameters_;
  int current_ = kNoState;
};
