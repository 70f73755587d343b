/*
 * Posts finger, mouse and wheel input to a headless engine and checks which elements of a canvas
 * hear it. Input takes effect only as frames run, so `Finger` runs one frame after each event.
 * Buttons write their names into `clicked`, a `Recorder` writes down the raw events, and
 * `Pressable` asks the UI what it offers. Several tests compare the last two answers, so that what
 * is offered and what can really be clicked stay in step.
 */
#include <gmock/gmock.h>

#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "tests/platform/ui/UiTest.h"

namespace {

using testing::ElementsAre;
using enum Input::FingerPhase;

// Each event adds a word and a space, so one string comparison checks kind, number and order
// together.
class Recorder : public PointerHandler {
 public:
  void OnPointerDown(const PointerEvent&) override { told += "down "; }
  void OnPointerUp(const PointerEvent&) override { told += "up "; }
  void OnPointerClick(const PointerEvent&) override { told += "click "; }

  std::string told;
};

class PointerTest : public UiTest {
 protected:
  Button& AddButton(SceneObject& parent, const std::string& name, Vec2 offset = {0, 0}) {
    Button& button = Element(parent, name, offset).Add<Button>();
    // The name is captured by value, so the handler does not depend on the caller's string.
    button.onClick.Add([this, name] { clicked.push_back(name); });
    return button;
  }

  static std::vector<std::string> Pressable() {
    std::vector<std::string> names;
    for (const Ui::Control& control : Ui::PressableControls()) names.push_back(control.name);
    return names;
  }

  std::vector<std::string> clicked;
};

TEST_F(PointerTest, AnchoredElementsKeepTheirCornerOnAnyScreen) {
  SceneObject& corner = Element(canvas->Object(), "Corner", {-60, -60});
  UiRect& rect = *corner.Get<UiRect>();
  rect.anchorMin = rect.anchorMax = {1, 1};
  const struct {
    Vec2 screen;
    // The scale is the smaller of width / 1280 and height / 720: 2560x1080 gives min(2, 1.5) =
    // 1.5, which puts the corner element 90 pixels in from the top right.
    float scale;
  } cases[] = {{{1024, 768}, 0.8f}, {{1, 1}, 1 / 1280.0f}, {{2560, 1080}, 1.5f}, {{1280, 720}, 1}};
  for (const auto& [screen, scale] : cases) {
    Screen::Resize(screen);
    Frames();
    EXPECT_LT(glm::distance(Vec2(corner.Position()), screen - 60 * scale), 0.01f) << screen.x;
    EXPECT_NEAR(rect.OnScreen().Size().x, 100 * scale, 0.01f);
    EXPECT_EQ(Ui::ElementAt(corner.Position()), nullptr) << "without a handler it stops no pointer";
  }

  // A hidden element sits out the resize. No frame runs between showing it and reading its
  // position, so showing it must lay it out: 1920 - 60 * 1.5 = 1830.
  corner.SetActive(false);
  Screen::Resize({1920, 1080});
  Frames();
  corner.SetActive(true);
  EXPECT_NEAR(corner.Position().x, 1920 - 90, 0.01f) << "it catches up the moment it is shown";
}

TEST_F(PointerTest, AClickIsADownAndAnUpOnOneObjectAndEveryHandlerHearsIt) {
  SceneObject& object = AddButton(canvas->Object(), "Button").Object();
  auto& recorder = object.Add<Recorder>();
  // Added after the handler from `AddButton`, so the click is written down before the object hides
  // itself.
  object.Get<Button>()->onClick.Add([&] { object.SetActive(false); });

  Finger(Down, kMiddle);
  // The button reaches 50 from its middle, so the finger lifts well outside it. The pressed object
  // still hears the up, but no click.
  Finger(Up, kMiddle + 200.0f);
  EXPECT_EQ(std::exchange(recorder.told, ""), "down up ");
  EXPECT_THAT(clicked, ElementsAre());

  Frames();
  Tap(kMiddle);
  EXPECT_EQ(recorder.told, "down up click ") << "although the first handler hid the object";
  EXPECT_THAT(clicked, ElementsAre("Button"));
}

TEST_F(PointerTest, OnlyTheTopmostUsableControlIsPressed) {
  Button& under = AddButton(canvas->Object(), "Under");
  Canvas& upper = SceneObject::Create("Upper").Add<Canvas>();
  Button& over = AddButton(upper.Object(), "Over");

  const struct {
    const char* when;
    std::function<void()> change;
    std::vector<std::string> expected;
  } steps[] = {
      {"the later canvas is on top", [] {}, {"Over"}},
      {"sorted below", [&] { upper.sortingOrder = -1; }, {"Under"}},
      {"no raycaster", [&] { upper.sortingOrder = 1, upper.raycaster = false; }, {"Under"}},
      {"canvas disabled", [&] { upper.raycaster = true, upper.SetEnabled(false); }, {"Under"}},
      {"not interactable, but in the way", [&] { upper.SetEnabled(true), over.interactable = false; }, {}},
      {"component disabled", [&] { over.interactable = true, over.SetEnabled(false); }, {}},
      {"paused", [&] { over.SetEnabled(true), Application::Pause(); }, {}},
      {"a service's overlay while paused",
       [&] { under.Object().Parent()->Get<Canvas>()->isServiceOverlay = true; },
       {"Under"}},
  };
  for (const auto& step : steps) {
    step.change();
    EXPECT_EQ(Pressable(), step.expected) << step.when;
    Tap(kMiddle);
    EXPECT_EQ(std::exchange(clicked, {}), step.expected) << step.when;
  }
}

TEST_F(PointerTest, AHalfCoveredControlIsOfferedWhereItCanBeReached) {
  AddButton(canvas->Object(), "Button");
  // The cover spans x 620 to 720 and the button 590 to 690, so only the strip from 590 to 620 is
  // left. The middle, 640, is covered, and the position offered must lie in that strip.
  Element(canvas->Object(), "Cover", {30, 0}).Get<UiRect>()->blocksPointer = true;
  Tap(kMiddle);
  EXPECT_THAT(clicked, ElementsAre());
  Tap(Ui::PressableControls().at(0).position);
  EXPECT_THAT(clicked, ElementsAre("Button"));
}

TEST_F(PointerTest, APressEndsWithoutAClickWhenItsObjectGoesOrTheAppPauses) {
  auto& recorder = Element(canvas->Object(), "Held").Add<Recorder>();
  Finger(Down, kMiddle);
  Application::Pause();
  Frames();
  Application::Resume();
  // The finger lifts over the same object, yet the pause has ended the press: one up in all, and
  // no click.
  Finger(Up, kMiddle);
  EXPECT_EQ(recorder.told, "down up ");

  Frames();
  Finger(Down, kMiddle);
  recorder.Object().Destroy();
  // The newcomer takes the same place while the finger is still down. It gets the up without
  // having had the down, so it must not count as clicked. `recorder` may no longer be used here.
  AddButton(canvas->Object(), "Newcomer");
  Finger(Move, kMiddle + 20.0f);
  Finger(Up, kMiddle);
  EXPECT_THAT(clicked, ElementsAre());
}

TEST_F(PointerTest, OneFingerSlidesWhileAnotherClicks) {
  Slider& slider = Element(canvas->Object(), "Slider", {0, 0}, {200, 40}).Add<Slider>();
  slider.minValue = 10;
  slider.maxValue = 110;
  slider.step = 5;
  std::vector<float> values;
  slider.onValueChanged.Add([&](float value) { values.push_back(value); });
  AddButton(canvas->Object(), "Button", {300, 0});

  // The track runs from x 540 to 740. At 642 it reads 10 + 100 * 102 / 200 = 61, which the step of
  // 5 rounds to 60.
  Finger(Down, kMiddle + Vec2(2, 0), 1);
  Tap(kMiddle + Vec2(300, 0));
  // 643 reads 61.5, again 60, so nothing is reported. The finger is now far above or below the
  // track and still holds the slider.
  Finger(Move, kMiddle + Vec2(3, 200), 1);
  Finger(Move, kMiddle + Vec2(500, 200), 1);
  // The move before this one was held at the maximum of 110. 999 is held there too, and an
  // unchanged value is not reported.
  slider.SetValue(999);
  EXPECT_THAT(values, ElementsAre(60, 110));
  EXPECT_THAT(clicked, ElementsAre("Button"));
}

TEST_F(PointerTest, AListScrollsFromItsButtonsAndHidesWhatIsOutside) {
  SceneObject& window = Element(canvas->Object(), "Window", {0, 0}, {200, 100});
  SceneObject& content = Element(window, "Content", {0, 0}, {1200, 100});
  AddButton(content, "First", {-500, 0});
  AddButton(content, "Last", {500, 0});
  ScrollView& view = window.Add<ScrollView>();
  view.content = content.Get<UiRect>();
  Frames();
  // At position 0 the left ends meet, which puts `First` in the middle of the window and `Last`
  // 1000 to the right, outside it.
  EXPECT_THAT(Pressable(), ElementsAre("Window", "First"));

  Finger(Down, kMiddle);
  Finger(Move, kMiddle - Vec2(40, 0));
  // The content is 1200 wide in a window of 200, so 1000 can be scrolled, and a drag of 40 makes
  // 0.04.
  EXPECT_NEAR(view.GetNormalizedPosition(), 0.04f, 1e-4f);
  Finger(Up, kMiddle - Vec2(40, 0));
  Run(2);
  EXPECT_GT(view.GetNormalizedPosition(), 0.1f) << "it glides on";
  EXPECT_THAT(clicked, ElementsAre()) << "a drag is no click";

  Input::PostMousePosition(kMiddle);
  Input::PostWheel(-50);
  Frames();
  EXPECT_THAT(Pressable(), ElementsAre("Window", "Last"));

  window.SetActive(false);
  // Set while the window is hidden, the position must still hold once it is shown, or the tap
  // would miss `First`.
  view.SetNormalizedPosition(0);
  window.SetActive(true);
  Tap(kMiddle);
  EXPECT_THAT(clicked, ElementsAre("First"));
}

}  // namespace
