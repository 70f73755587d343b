/*
 * Runs the game frame by frame and fixes the order in which the subsystems get their turn. Time,
 * input and queued work come first, then scene loads and physics, UI events, the game's own
 * updates, and last sound and drawing. A pause skips the game's steps, while input, UI, drawing
 * and saving go on.
 */
#include "platform/application/Engine.h"

#include "platform/animation/ClipPlayer.h"
#include "platform/audio/Audio.h"
#include "platform/core/Checks.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/input/KeyShortcut.h"
#include "platform/input/TouchControls.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/Prefs.h"
#include "platform/rendering/Rendering.h"
#include "platform/scene/SceneGraph.h"
#include "platform/scene/Scenes.h"
#include "platform/services/MainQueue.h"
#include "platform/time/DelayedCalls.h"
#include "platform/time/SequenceRun.h"
#include "platform/time/Time.h"
#include "platform/time/Tween.h"
#include "platform/ui/Ui.h"

Engine::Engine(AppSettings settings) {
  Random::Stream() = Rng(settings.seed);
  Prefs::Open(settings.dataFolder, settings.holdsProgress);
  // Comes last because it moves the settings away, and the lines above still read them.
  Application::Start(std::move(settings));
}

Engine::~Engine() {
  // Components hear of the end and are destroyed while the saves are open and class-wide state
  // still exists; both go only afterwards.
  Component::TellQuit();
  SceneGraph::DestroyEverything();
  Prefs::Close();
  ClassWideBase::DropAll();
  MainQueue::Clear();
}

void Engine::Frame(float realSeconds) {
  Time::BeginFrame(realSeconds, Application::IsPaused());
  Input::BeginFrame();
  TouchControls::BeginFrame();
  MainQueue::Run();

  // Decided once: an ad that opens halfway through a frame lets that frame finish.
  const bool playing = !Application::IsPaused();
  if (!playing) SequenceRun::SkipFrame();
  if (playing) {
    Scenes::RunDueLoad();
    Component::RunFirstFrames();
    RunFixedSteps();
  }
  Ui::RunEvents();
  KeyShortcut::RunAll();
  if (playing) RunGameFrame();
  Present();
  if (playing) SequenceRun::ResumeDue(SequenceRun::Moment::EndOfFrame);

  SceneGraph::DestroyDoomed();
  if constexpr (kChecks) {
    if (const auto broken = SceneGraph::FindBrokenLink())
      Log::Fault("The scene tree is out of order: {}", *broken);
  }
  KeyShortcut::NoteTargets();
  Prefs::SaveChanges();
}

void Engine::RunFixedSteps() {
  // Runs no step, one or several, as the frame's time demands. Sequences waiting for physics
  // resume after each step, so they see its result.
  while (Time::TakeFixedStep()) {
    Component::RunPhysicsSteps();
    Physics::Step(Time::FixedStep());
    SequenceRun::ResumeDue(SequenceRun::Moment::PhysicsStep);
  }
  Physics::Interpolate(Time::StepFraction());
}

void Engine::RunGameFrame() {
  Component::RunFrames();
  DelayedCalls::RunDue();
  SequenceRun::ResumeDue(SequenceRun::Moment::Update);
  Tween::AdvanceAll();
  // Clips come after components, sequences and tweens, so a pose shown now overrides what those
  // set on the same objects.
  ClipPlayer::RunAll();
}

void Engine::Present() {
  Audio::RunFrame();
  Rendering::DrawFrame();
}
