// The things that the monkey's hands do.
#include "backends/local/FullScreenCard.h"
#include "platform/ui/Canvas.h"
#include "tools/common/Hands.h"
#include "tools/monkey/Monkey.h"
#include "tools/monkey/Weather.h"

namespace {

constexpr int kKeyCount = static_cast<int>(Key::Count);
// Differs from fingers 0 and 1, which do the presses.
constexpr int kSwipingFinger = 2;

}  // namespace

// Of 100 rolls, 3 interrupt, 2 worsen the weather, 6 swipe, 8 press Escape, 5 flail and 76 press a
// control. While the mouse is captured, flailing takes 69 and pressing keeps 12.
void Monkey::ActAtRandom() {
  const int roll = rng_.Range(0, 100);
  if (roll < 3) return Interrupt();
  if (roll < 5) return Note(Weather::Worsen(rng_));
  if (roll < 11) return Swipe();
  if (roll < 19) {
    Note("Esc");
    return Hands::Stroke(Key::Escape);
  }
  if (roll < 24 || (Input::IsMouseCaptured() && roll < 88)) return Flail();
  PressAnything();
}

// With nothing to press, it taps a random point. The list is held here, so the chosen control can
// still be read for a second press after frames have run, even if the screen has changed.
void Monkey::PressAnything() {
  const auto controls = Ui::PressableControls();
  if (controls.empty()) return Tap(0, Screen::Size() * Vec2{rng_.Value(), rng_.Value()});

  const Ui::Control& control = rng_.Pick(controls);
  if (Chance(0.12f)) {
    const Ui::Control& other = rng_.Pick(controls);
    Note("presses " + control.name + " and " + other.name + " at once");
    // Both fingers go down before either comes up, so the two presses overlap. Both picks may fall
    // on the same control.
    for (const auto phase : {Input::FingerPhase::Down, Input::FingerPhase::Up}) {
      Input::PostFinger(0, phase, control.position);
      Input::PostFinger(1, phase, other.position);
    }
    return Wait(Hands::kGestureFrames * frameSeconds_);
  }
  Press(control);
  // The second tap lands on whatever is there by then.
  if (Chance(0.25f)) Press(control);
}

void Monkey::Press(const Ui::Control& control) {
  Note("presses " + control.name);
  // A captured mouse has no pointer to click with, so a finger does it then.
  if (Input::IsMouseCaptured() || Chance(0.3f)) return Tap(0, control.position);
  // An earlier flail may have left the button held, and a click needs it up first.
  Hands::Hold(Key::MouseLeft, false);
  Hands::Click(control.position);
  Wait(2 * frameSeconds_);
}

void Monkey::Tap(int finger, Vec2 position) {
  Input::PostFinger(finger, Input::FingerPhase::Down, position);
  Input::PostFinger(finger, Input::FingerPhase::Up, position);
  Wait(2 * frameSeconds_);
}

void Monkey::Flail() {
  Input::PostMouseTravel({rng_.Range(-300.0f, 300.0f), rng_.Range(-60.0f, 60.0f)});
  if (Chance(0.2f)) Input::PostWheel(rng_.Range(-3.0f, 3.0f));
  const Key key = Chance(0.35f) ? Key::MouseLeft : static_cast<Key>(rng_.Range(0, kKeyCount));
  if (Chance(0.5f)) {
    Hands::Stroke(key);
  } else {
    // Turns the key over: a held one is released, a free one stays down until another flail or
    // LetGo.
    Hands::Hold(key, !Input::IsHeld(key));
  }
  Wait(2 * frameSeconds_);
}

void Monkey::Swipe() {
  Note("swipes");
  using enum Input::FingerPhase;
  // Each phase lands on a new random point with frames in between, so the game sees a drag and not
  // a tap.
  for (const auto phase : {Down, Move, Move, Up}) {
    Input::PostFinger(kSwipingFinger, phase, Screen::Size() * Vec2{rng_.Value(), rng_.Value()});
    Wait(rng_.Range(0.01f, 0.2f));
  }
}

// One time in ten the app restarts and 18 in 100 the window is resized. The rest are split evenly
// between minimising and losing focus.
void Monkey::Interrupt() {
  if (Chance(0.1f)) return Launch();
  if (Chance(0.2f)) {
    Note("resizes the window");
    return Screen::Resize({rng_.Range(480, 2560), rng_.Range(360, 1440)});
  }
  const bool minimises = Chance(0.5f);
  Note(minimises ? "minimises the window" : "loses focus");
  // The keys are released while the game still has focus, so none stays held through the absence.
  LetGo();
  Application::SetFocus(false);
  if (minimises) Application::Pause();
  Wait(rng_.Range(0.05f, 4.0f));
  if (minimises) Application::Resume();
  Application::SetFocus(true);
}

// Posts a release for every key, held or not. It runs no frame and leaves the fingers alone.
void Monkey::LetGo() {
  for (int key = 0; key < kKeyCount; ++key) Input::PostKey(static_cast<Key>(key), false);
}

// The game's own panels may have a "Close" too, so the canvas decides whether this one belongs to
// a service.
bool Monkey::SitThroughAd() {
  const auto cross = Hands::Find("Close");
  if (!cross || !cross->object->GetInParents<Canvas>()->isServiceOverlay) return false;
  const auto ad = local::FullScreenCard::Current();
  // Leaving before this time is up would forgo the reward, which one rewarded video in five is
  // left to do.
  if (ad && ad->IsRewarded() && Chance(0.8f)) Wait(local::FullScreenCard::kSecondsToEarn);
  Press(*cross);
  Wait(Hands::kGestureFrames * frameSeconds_);
  return true;
}
