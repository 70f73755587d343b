/*
 * Posts finger, key and mouse events and checks what the touch controls, buttons and key shortcuts
 * make of them. The fixture builds a canvas whose rig holds a stick, a look pad and an aim button,
 * and a probe on the canvas adds up the turning and the frames spent firing. The tests post first,
 * then step frames so that the events are taken in, and then read the result.
 */
#include "platform/input/Input.h"

#include "platform/input/FreesMouse.h"
#include "platform/input/KeyShortcut.h"
#include "platform/input/TouchButton.h"
#include "platform/input/TouchPad.h"
#include "platform/input/TouchRig.h"
#include "platform/input/TouchStick.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Probe.h"
#include "tools/common/Hands.h"

namespace {

using Input::FingerPhase;

constexpr Vec2 kStick{200, 200}, kPad{900, 400}, kAim{1200, 100}, kMenuButton{640, 650};

/// A square element, centred on a screen position.
SceneObject& AddElement(SceneObject& parent, Vec2 centre, float size) {
  // Children are placed from the canvas's centre, so half the design size is taken off the screen
  // position. This holds only under a parent that sits at that centre itself.
  SceneObject& element = parent.AddChild("element", Vec3(centre - Canvas::kDesignSize / 2.0f, 0));
  element.Add<UiRect>().size = {size, size};
  return element;
}

class Controls : public EngineTest {
 protected:
  void OnStart() override {
    canvas = Build("canvas", [&](SceneObject& root) {
      root.Add<Canvas>();
      rig = root.AddChild("rig");
      SceneObject& controls = rig->AddChild("controls");
      rig->Add<TouchRig>().onScreenControls = controls;
      AddElement(controls, kStick, 200).Add<TouchStick>();
      AddElement(controls, kPad, 400).Add<TouchPad>();
      auto& aim = AddElement(controls, kAim, 100).Add<TouchButton>();
      aim.action = TouchAction::Aim;
      aim.latches = true;
      // The probe sits on the canvas and not on the rig, so it keeps counting while a test has the
      // rig switched off.
      root.Add<Probe>().onFrame = [this] {
        // The axis is a rate, so it is multiplied by the frame's length to give the turn made in
        // that frame.
        turned += TouchControls::RawAxis("Mouse X") * Time::Delta();
        framesFiring += TouchControls::KeyHeld(TouchKey::F);
      };
    });
    Frames(2);
  }

  // Both events are posted before a frame runs, and the gesture then gets the frames it needs.
  // Finger 9 keeps clear of fingers 1 and 2, which a test may be holding down.
  void Tap(Vec2 position) {
    Input::PostFinger(9, FingerPhase::Down, position);
    Input::PostFinger(9, FingerPhase::Up, position);
    Frames(Hands::kGestureFrames);
  }

  Ref<SceneObject> canvas, rig;
  float turned = 0;
  int framesFiring = 0;
};

TEST_F(Controls, FingersMoveLookAndAimAtOnce) {
  // This point lies outside the stick, the pad and the aim button. A touch must not capture the
  // mouse.
  Tap({640, 20});
  EXPECT_FALSE(Input::IsMouseCaptured());
  Input::PostFinger(1, FingerPhase::Down, kStick);
  Input::PostFinger(2, FingerPhase::Down, kPad);
  for (float step = 1; step <= 10; ++step) {
    // The finger ends 200 above the stick's centre, well outside its element of 200 across, and
    // the axis still reads no more than 1.
    Input::PostFinger(1, FingerPhase::Move, kStick + Vec2(0, 20 * step));
    Input::PostFinger(2, FingerPhase::Move, kPad + Vec2(20 * step, 0));
    Frames();
  }
  // The button latches, so its key stays held after the tap and is let go only by the second tap
  // below.
  Tap(kAim);
  EXPECT_FLOAT_EQ(TouchControls::Axis("Vertical"), 1);
  EXPECT_GT(turned, 0.3f);
  EXPECT_TRUE(TouchControls::KeyHeld(TouchKey::A));

  Input::PostFinger(1, FingerPhase::Up, kStick);
  Tap(kAim);
  // Gives the stick's axis time to come back to exactly zero.
  Run(0.2f);
  EXPECT_EQ(TouchControls::Axis("Vertical"), 0);
  EXPECT_FALSE(TouchControls::KeyHeld(TouchKey::A));
}

TEST_F(Controls, TheSameMouseTravelTurnsAlikeAtAnyFrameRate) {
  for (const int rate : {30, 60, 144}) {
    frameSeconds = 1.0f / rate;
    turned = 0;
    for (int frame = 0; frame < rate; ++frame) {
      // The same 720 counts are spread over one second: 24 a frame at 30 frames, 12 at 60 and 5 at
      // 144. The frame's length must cancel out of the sum.
      Input::PostMouseTravel({720.0f / rate, 0});
      Frames();
    }
    EXPECT_NEAR(turned, 720 * TouchControls::kLookPerMouseCount, 1e-4f) << rate;
  }
}

TEST_F(Controls, ThePressThatStartsPlayNeitherFiresNorJerksTheView) {
  rig->SetActive(false);
  Frames();
  // The button goes down while the rig is off and is still down when the rig comes on. That press
  // may capture the mouse but must not count as fire.
  Input::PostKey(Key::MouseLeft, true);
  Frames();
  rig->SetActive(true);
  Input::PostMouseTravel({300, 0});
  Frames(5);
  EXPECT_TRUE(Input::IsMouseCaptured());
  EXPECT_EQ(framesFiring, 0);
  EXPECT_EQ(turned, 0);

  // Released and clicked again between two frames: still one whole shot.
  Input::PostKey(Key::MouseLeft, false);
  Hands::Stroke(Key::MouseLeft);
  Frames(5);
  EXPECT_EQ(framesFiring, 1);
}

TEST_F(Controls, PopupsAdsAndLostFocusFreeTheMouse) {
  auto& popup = canvas->Add<FreesMouse>();
  // Off to begin with, or the mouse would be free before the first cause is tried.
  popup.SetEnabled(false);
  const std::function<void(bool)> causes[] = {
      [&](bool on) { popup.SetEnabled(on); },
      [](bool on) { on ? Application::Pause() : Application::Resume(); },
      [](bool on) { Application::SetFocus(!on); },
      [&](bool on) { rig->SetActive(!on); },
  };
  for (const auto& cause : causes) {
    // Switching each cause off again also restores the captured state from which the next one
    // starts.
    for (const bool on : {true, false}) {
      cause(on);
      Frames();
      EXPECT_EQ(Input::IsMouseCaptured(), !on);
    }
  }
}

TEST_F(Controls, AKeyClicksOnlyTheTopmostOfItsControls) {
  std::string clicks;
  for (const char letter : {'a', 'b'}) {
    SceneObject& element = AddElement(*canvas, kMenuButton + Vec2(60 * (letter - 'a'), 0), 50);
    // The letter and the element's address are captured by value, since the loop's variables are
    // gone by the time of a click.
    element.Add<Button>().onClick.Add([&, letter, self = &element] {
      clicks += letter;
      self->SetActive(false);
    });
    element.Add<KeyShortcut>(Key::Escape);
  }
  Frames();
  // The later element, b, is on top and hides itself when clicked, which leaves a for the second
  // stroke. The third finds neither and changes nothing.
  for (const char* expected : {"b", "ba", "ba"}) {
    Hands::Stroke(Key::Escape);
    Frames(Hands::kGestureFrames);
    EXPECT_EQ(clicks, expected);
  }
}

TEST_F(Controls, AKeyPressBelongsToTheControlThatWasUpWhenItWentDown) {
  std::string clicks;
  const auto addPopup = [&](char letter, Vec2 where, std::function<void()> then) -> SceneObject& {
    SceneObject& popup = AddElement(*canvas, where, 50);
    popup.Add<Button>().onClick.Add([&clicks, letter, &popup, then = std::move(then)] {
      clicks += letter;
      // The popup closes before it opens its successor, so the two are never up together.
      popup.SetActive(false);
      if (then) then();
    });
    popup.Add<KeyShortcut>(Key::Escape);
    return popup;
  };
  // Each closes to show the next one, as the trophy's skip button brings up the level-end card.
  SceneObject& third = addPopup('c', kMenuButton, nullptr);
  // Made from last to first, because each handler refers to the popup that it opens.
  SceneObject& second = addPopup('b', kMenuButton, [&] { third.SetActive(true); });
  addPopup('a', kMenuButton, [&] { second.SetActive(true); });
  third.SetActive(false);
  second.SetActive(false);
  Frames();

  // Two quick presses that reach the game together: the second went down while the first popup showed.
  Hands::Stroke(Key::Escape);
  Hands::Stroke(Key::Escape);
  Frames(2 * Hands::kGestureFrames);
  // The second press must not pass to b, although b is showing by the time its turn comes.
  EXPECT_EQ(clicks, "a");
  Hands::Stroke(Key::Escape);
  Frames(Hands::kGestureFrames);
  EXPECT_EQ(clicks, "ab");

  // A click opens a popup over the third in the frame that the key goes down: neither takes the press.
  SceneObject& covering = addPopup('d', kMenuButton, nullptr);
  covering.SetActive(false);
  // 200 to the side is clear of the popups, which are 50 across, so the finger meets only the
  // opener.
  const Vec2 opener = kMenuButton + Vec2(200, 0);
  AddElement(*canvas, opener, 50).Add<Button>().onClick.Add([&covering] { covering.SetActive(true); });
  Frames();
  Input::PostFinger(9, FingerPhase::Down, opener);
  Input::PostFinger(9, FingerPhase::Up, opener);
  Hands::Stroke(Key::Escape);
  Frames(2 * Hands::kGestureFrames);
  EXPECT_EQ(clicks, "ab");
  EXPECT_TRUE(covering.IsActive() && third.IsActive());
  Hands::Stroke(Key::Escape);
  Frames(Hands::kGestureFrames);
  EXPECT_EQ(clicks, "abd");
}

TEST_F(Controls, APressThatWaitedTooLongForItsTurnIsDroppedAltogether) {
  int inVain = 0;
  Build("listener", [&](SceneObject& root) {
    // Adds one for each frame that reports a press, so a press reported in two frames would spoil
    // the count.
    root.Add<Probe>().onFrame = [&] { inVain += KeyShortcut::WasPressedInVain(Key::Escape); };
  });
  // Eight strokes reach the game together, as after a stall: each press waits two frames longer than the one
  // before, and from the fifth on they have waited too long to mean anything.
  for (int i = 0; i < 8; ++i) Hands::Stroke(Key::Escape);
  // The eight presses take their turns two frames apart, which fits into 20 frames. The first four
  // are reported as in vain, since nothing here listens for the key, and the other four not at
  // all.
  Frames(20);
  EXPECT_EQ(inVain, 4);
}

}  // namespace
