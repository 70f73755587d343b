/*
 * Picks a clip from `states` and lets `ClipPlayer` run it. `Steer` is called ahead of each step:
 * it may enter another state, then returns the speed for that step. `current_` is an index, so
 * reordering `states` during play would make it point at a different state.
 */
#include "platform/animation/Animator.h"

void Animator::Play(std::string_view state) {
  const auto found = std::ranges::find(states, state, &State::name);
  if (found != states.end()) Enter(static_cast<int>(found - states.begin()), 0);
}

std::string_view Animator::CurrentState() const {
  return current_ == kNoState ? std::string_view() : states[current_].name;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (const auto found = parameters_.find(name); found != parameters_.end()) {
    found->second = value;
  } else {
    parameters_.emplace(name, value);
  }
}

void Animator::SetFloat(std::string_view name, float value, float dampTime, float step) {
  // With `dampTime` and `step` both 0.1, each call covers half of what is left: from 0 toward 1 it
  // gives 0.5, then 0.75, and never overshoots.
  SetFloat(name, dampTime > 0 ? Lerp(GetFloat(name), value, step / (dampTime + step)) : value);
}

float Animator::GetFloat(std::string_view name) const {
  const auto found = parameters_.find(name);
  return found == parameters_.end() ? 0 : found->second;
}

void Animator::OnDisable() {
  ClipPlayer::OnDisable();
  // Otherwise the same state, wanted again after enabling, would count as already entered and its
  // clip would not start.
  current_ = kNoState;
}

float Animator::Steer() {
  const bool held = Playing() && !states[current_].when;
  if (!held) {
    const auto wanted =
        std::ranges::find_if(states, [&](const State& state) { return state.when && state.when(*this); });
    const int index = static_cast<int>(wanted - states.begin());
    // A state that is already current is not entered again, so its finished clip holds the last
    // pose while `when` stays true.
    if (wanted != states.end() && index != current_) Enter(index, wanted->fade);
  }
  return current_ != kNoState && states[current_].speed ? std::max(0.0f, states[current_].speed(*this)) : 1;
}

void Animator::Enter(int state, float fade) {
  current_ = state;
  Begin(states[state].clip, fade);
}
