// One behaviour of a scene object.
//
// A component's public fields are what a designer sets: content adds it to an object and fills them in,
// and only when the whole scene or template stands does the engine call `OnCreate`.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Roster.h"
#include "platform/scene/PartPool.h"
#include "platform/time/Sequence.h"

class Collider;
class SceneObject;
struct Collision;
struct ControllerHit;

class Component : public Tracked, public FromPartPool {
 public:
  /// The object that carries this component. Not yet known in the constructor.
  SceneObject& Object() const { return *object_; }
  std::string Describe() const override;

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, on an active object, and so between `OnEnable` and `OnDisable`.
  bool IsLive() const { return live_; }

  /// Runs `sequence` up to its first wait. On an inactive object nothing starts.
  SequenceHandle StartSequence(Sequence sequence);
  void StopAllSequences();

  /// Runs `call` after `seconds` of game time, even if the object is inactive by then.
  void CallAfter(std::string_view name, float seconds, std::function<void()> call);
  template <class Self>
  void CallAfter(std::string_view name, float seconds, void (Self::*method)()) {
    CallAfter(name, seconds, [self = static_cast<Self*>(this), method] { (self->*method)(); });
  }
  void CancelCalls(std::string_view name);
  void CancelAllCalls();

  // For the engine: each visits the components that are due.

  static void RunFirstFrames();
  static void RunPhysicsSteps();
  static void RunFrames();
  static void TellPause(bool paused);
  static void TellFocus(bool focused);
  static void TellQuit();

  // Physics calls these on every created component of an active object, disabled ones too.

  virtual void OnCollision(const Collision&) {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnControllerHit(const ControllerHit&) {}

 protected:
  /// Once, when the object is first active, whether or not this component is enabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first `OnFrame`.
  virtual void OnFirstFrame() {}
  // The defaults take the component off the frame's lists: an override never calls them.
  virtual void OnPhysicsStep();
  virtual void OnFrame();
  virtual void OnDisable() {}
  /// Only after `OnCreate` has run.
  virtual void OnDestroy() {}
  /// After `SceneObject::ReportMoves` names it: the layer has changed, or the world pose for the first time
  /// since it was last read. The change is still under way, so only take note of it.
  virtual void OnMoved() {}

  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

  /// Answers the message `name` (see `SceneObject::Send`) with a method that takes one number or none.
  template <class Self, class... Number>
  void Listen(std::string_view name, void (Self::*method)(Number...)) {
    static_assert(sizeof...(Number) <= 1 && (std::is_arithmetic_v<Number> && ...));
    receivers_.push_back({std::string(name), [self = static_cast<Self*>(this), method](double value) {
                            (void)value;
                            (self->*method)(static_cast<Number>(value)...);
                          }});
  }

 private:
  friend SceneObject;
  struct AwaitsFirstFrame;
  struct TakesPhysicsSteps;
  struct TakesFrames;

  struct Receiver {
    std::string message;
    std::function<void(double)> call;
  };

  /// Runs whichever of `OnCreate`, `OnEnable` and `OnDisable` the present state calls for.
  void Refresh();
  void Enter();
  void Leave();
  void Retire();
  static void TellAll(std::string_view callback, const std::function<void(Component&)>& call);
  bool Receive(std::string_view message, double value);

  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  bool creating_ = false;
  bool created_ = false;
  bool live_ = false;
  bool hadFirstFrame_ = false;
  Roster<Component, AwaitsFirstFrame>::Seat firstFrameSeat_;
  Roster<Component, TakesPhysicsSteps>::Seat physicsSeat_;
  Roster<Component, TakesFrames>::Seat frameSeat_;
  std::vector<SequenceHandle> sequences_;
  std::vector<Receiver> receivers_;
};
