/*
 * Leads a component through its callbacks. Refresh compares the enabled flag and the object's
 * activity with the recorded state, and creates, enters or leaves to match. Enter takes only the
 * first-frame seat, which RunFirstFrames trades for the physics and frame seats that the later
 * passes visit. Leave gives up all three, and Retire does the final clearing up.
 */
#include "platform/scene/Component.h"

#include "platform/core/Guard.h"
#include "platform/scene/Scenes.h"
#include "platform/time/DelayedCalls.h"
#include "platform/time/SequenceRun.h"

std::string Component::Describe() const { return Tracked::Describe() + " on " + object_->Name(); }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // Before creation the flag is only noted; the Refresh that creates the component reads it.
  if (created_) Refresh();
}

SequenceHandle Component::StartSequence(Sequence sequence) {
  if (!object_->IsActive()) return {};
  // Finished handles are dropped at each start, or the list would grow with every sequence ever
  // run.
  std::erase_if(sequences_, [](const SequenceHandle& started) { return !started.IsRunning(); });
  return SequenceRun::Start(*this, std::move(sequence), sequences_);
}

void Component::StopAllSequences() {
  // The list is emptied first, so a sequence that touches it while stopping cannot disturb this
  // loop.
  for (const SequenceHandle& sequence : std::exchange(sequences_, {})) sequence.Stop();
}

void Component::CallAfter(std::string_view name, float seconds, std::function<void()> call) {
  DelayedCalls::Add(*this, name, seconds, std::move(call));
}

void Component::CancelCalls(std::string_view name) { DelayedCalls::Cancel(*this, name); }
void Component::CancelAllCalls() { DelayedCalls::Cancel(*this); }

void Component::RunFirstFrames() {
  // A component that is enabled again also passes through here, so it joins a frame at its start and
  // never runs twice in one.
  Roster<Component, AwaitsFirstFrame>::ForEach([](Component& component) {
    component.firstFrameSeat_.Leave();
    // Both seats are taken before the callback: if OnFirstFrame disables the component, Leave
    // gives them up again. Taken afterwards, they would keep a disabled component in the frame.
    component.physicsSeat_.Take(component);
    component.frameSeat_.Take(component);
    if (std::exchange(component.hadFirstFrame_, true)) return;
    Guard(&component, "OnFirstFrame", [&] { component.OnFirstFrame(); });
  });
}

void Component::RunPhysicsSteps() {
  Roster<Component, TakesPhysicsSteps>::ForEach([](Component& component) {
    if (!component.object_->IsDoomed())
      Guard(&component, "OnPhysicsStep", [&] { component.OnPhysicsStep(); });
  });
}

void Component::RunFrames() {
  Roster<Component, TakesFrames>::ForEach(
      [](Component& component) { Guard(&component, "OnFrame", [&] { component.OnFrame(); }); });
}

void Component::TellPause(bool paused) {
  TellAll("OnApplicationPause", [=](Component& component) { component.OnApplicationPause(paused); });
}

void Component::TellFocus(bool focused) {
  TellAll("OnApplicationFocus", [=](Component& component) { component.OnApplicationFocus(focused); });
}

void Component::TellQuit() {
  TellAll("OnApplicationQuit", [](Component& component) { component.OnApplicationQuit(); });
}

void Component::TellAll(std::string_view callback, const std::function<void(Component&)>& call) {
  for (const Ref<Component>& component : Scenes::FindAll<Component>()) {
    // Tested at its turn, as an earlier component's callback may have disabled this one.
    if (component->live_) Guard(component.Get(), callback, [&] { call(*component); });
  }
}

// A component without an override gets one idle call after each enabling, since RunFirstFrames
// takes the seat anew.
void Component::OnPhysicsStep() { physicsSeat_.Leave(); }
void Component::OnFrame() { frameSeat_.Leave(); }

void Component::Refresh() {
  // OnCreate may call SetEnabled, which comes back here. That inner call is turned away, and the
  // outer one then reads the new flag, so OnEnable cannot run before OnCreate has ended.
  if (object_->held_ || creating_) return;
  if (object_->IsActive() && !created_) {
    created_ = creating_ = true;
    Guard(this, "OnCreate", [this] { OnCreate(); });
    creating_ = false;
  }
  // Disabling the component alone does not stop its sequences; only an inactive object does.
  if (!object_->IsActive()) StopAllSequences();

  const bool live = enabled_ && object_->IsActive();
  if (live && !live_) Enter();
  if (!live && live_) Leave();
}

void Component::Enter() {
  // Set before OnEnable, so that a component which disables itself there is seen as live and
  // leaves properly.
  live_ = true;
  firstFrameSeat_.Take(*this);
  Guard(this, "OnEnable", [this] { OnEnable(); });
}

void Component::Leave() {
  live_ = false;
  firstFrameSeat_.Leave();
  physicsSeat_.Leave();
  frameSeat_.Leave();
  Guard(this, "OnDisable", [this] { OnDisable(); });
}

void Component::Retire() {
  StopAllSequences();
  if (live_) Leave();
  // Clearing `created_` first keeps a SetEnabled within OnDestroy from bringing the component back
  // to life.
  if (std::exchange(created_, false)) Guard(this, "OnDestroy", [this] { OnDestroy(); });
  // Last, as the farewells may have made calls of their own. Left queued, a call would keep whatever it
  // captured until it fell due.
  CancelAllCalls();
}

bool Component::Receive(std::string_view message, double value) {
  // If a message was listened for twice, the first receiver answers alone.
  const auto receiver = std::ranges::find(receivers_, message, &Receiver::message);
  if (receiver == receivers_.end()) return false;
  Guard(this, message, [&] { receiver->call(value); });
  return true;
}
