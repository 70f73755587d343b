// A hunt in a desktop window that the player turns from: it stands still until they come back, and a run
// without a player never does.
#include <SDL.h>

#include <cstdlib>
#include <string>

#include "backends/headless/HeadlessHost.h"
#include "backends/local/AnalyticsFile.h"
#include "backends/sdl/Window.h"
#include "game/KorvelGameplayKit/Utils/InputControls.h"
#include "game/weapons/WeaponController.h"
#include "game/weapons/playercontroller.h"
#include "platform/application/Files.h"
#include "platform/rendering/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/GameTest.h"
#include "tools/common/Hands.h"

// The window loads Mesa, which never frees some of its tables; they count as leaks once SDL has unloaded it.
// So this one program is checked for everything but leaks.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name that the leak checker looks for.
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }

namespace {

/// Long enough for the clock to show a change and for an animal to take a few steps.
constexpr float kAwaySeconds = 3;
/// The app-open ad of a return comes up within these.
constexpr int kFramesForAnAd = 3;
/// Even a scope at its widest step narrows the view well below the eye's own, in degrees.
constexpr float kScopedView = 40;

/// What the player could lose while they look elsewhere.
struct Standing {
  float clock;
  std::string clockText;
  std::vector<Vec3> animals;
  bool operator==(const Standing&) const = default;
};

class AwayTest : public GameTest {
 protected:
  void SetUp() override {
    // No display is needed: the offscreen driver sends what a real window would send.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver) previousDriver_ = driver;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    GameTest::SetUp();
  }
  void TearDown() override {
    window_.reset();
    previousDriver_ ? setenv("SDL_VIDEODRIVER", previousDriver_->c_str(), 1) : unsetenv("SDL_VIDEODRIVER");
  }

  void Open(sdl::Window::Mode mode) {
    // One window at a time: the last one's end would take SDL down with it.
    window_.reset();
    window_ = std::make_unique<sdl::Window>("Korvel Hunt", settings.screenSize, mode);
    window_->PumpEvents();
  }
  /// As SDL reports it when the player does something to the window.
  void Send(Uint8 kind) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = kind;
    SDL_PushEvent(&event);
    window_->PumpEvents();
  }

  /// A hunt of the second level, whose animals are on the move from the start.
  void StartAHunt() {
    Launch();
    EnterLevel(1);
    Run(1);
    ASSERT_FALSE(Hub().spawnedEnemies.empty());
  }
  static bool IsScopeShown() { return InputControls::Instance()->sniperScope->Object().IsActive(); }
  static Standing Now() {
    Standing hunt{Hub().levelPlayTime, Screens().timerText->text, {}};
    for (const auto& animal : Hub().spawnedEnemies) hunt.animals.push_back(animal->Position());
    return hunt;
  }

  /// How often the analytics heard of `event` after they first heard of `since`.
  int Reported(std::string_view event, std::string_view since) const {
    const std::string events = Files::Read(folder.Path() / local::AnalyticsFile::kName).value_or("");
    int count = 0;
    for (size_t at = events.find(event, events.find(since)); at != std::string::npos;
         at = events.find(event, at + 1)) {
      ++count;
    }
    return count;
  }

  std::unique_ptr<sdl::Window> window_;

 private:
  std::optional<std::string> previousDriver_;
};

TEST_F(AwayTest, AHuntStandsStillWhileTheWindowIsAwayAndGoesOnWhenItComesBack) {
  struct Case {
    const char* what;
    Uint8 away, back;
  };
  for (const auto& [what, away, back] :
       {Case{"the focus", SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
        Case{"hidden", SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN},
        Case{"minimised", SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}}) {
    SCOPED_TRACE(what);
    Restart();
    Open(sdl::Window::Mode::Windowed);
    StartAHunt();
    Send(away);
    const Standing left = Now();
    Run(kAwaySeconds);
    EXPECT_EQ(Now(), left);
    EXPECT_EQ(Screens().uiState, UIState::IN_GAME);

    Send(back);
    // A return from the background may bring an ad first, which the wait closes.
    Frames(kFramesForAnAd);
    WaitUntil("the hunt again", [] { return !Application::IsPaused(); });
    const float resumed = Now().clock;
    EXPECT_NEAR(resumed, left.clock, kFramesForAnAd * frameSeconds + 0.001f);
    Run(kAwaySeconds);
    const Standing after = Now();
    EXPECT_NEAR(after.clock, resumed - kAwaySeconds, 0.001f);
    EXPECT_NE(after.clockText, left.clockText);
    EXPECT_NE(after.animals, left.animals);
  }
}

TEST_F(AwayTest, TheFocusIsReportedAsBeforeAndIsNoPause) {
  Open(sdl::Window::Mode::Windowed);
  StartAHunt();
  Send(SDL_WINDOWEVENT_FOCUS_LOST);
  Run(1);
  Send(SDL_WINDOWEVENT_FOCUS_GAINED);
  Run(1);
  Stop();
  constexpr std::string_view kLost = "Application HasFocus_False_CurrentLevel_1";
  EXPECT_EQ(Reported(kLost, kLost), 1);
  EXPECT_EQ(Reported("Application HasFocus_True_CurrentLevel_1", kLost), 1);
  // A pause is what a minimise or a full-screen ad reports; no ad comes of the focus.
  EXPECT_EQ(Reported("Application ONPause", kLost), 0);
}

TEST_F(AwayTest, TheMouseButtonsAreTakenAsTheyAreWhenTheFocusComesBack) {
  // The player aims with the right button held as the window loses the focus, and on the return it may
  // still be down or have been let go over another window. A run without a window hears of its focus from
  // a tool, through the same steps.
  struct Case {
    bool window;
    bool stillDown;
  };
  for (const auto& [window, stillDown] :
       {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
    SCOPED_TRACE(fmt::format("{}, the button {}", window ? "a window" : "no window",
                             stillDown ? "still down" : "let go"));
    Restart();
    if (window) Open(sdl::Window::Mode::Windowed);
    StartAHunt();
    Hands::Hold(Key::MouseRight, true);
    ASSERT_TRUE(RunUntil(IsScopeShown, 2));

    window ? Send(SDL_WINDOWEVENT_FOCUS_LOST) : Application::SetFocus(false);
    Run(1);
    auto& held = HeadlessHost::Current().heldMouseButtons;
    held.clear();
    if (stillDown) held.push_back(Key::MouseRight);
    window ? Send(SDL_WINDOWEVENT_FOCUS_GAINED) : Application::SetFocus(true);
    Run(1);
    EXPECT_EQ(IsScopeShown(), stillDown);
    if (!stillDown) continue;

    // The next click fires through the scope, not from the hip.
    WeaponController& gun = *Scenes::FindFirst<WeaponController>();
    const int before = gun.currentammo;
    Hands::Stroke(Key::MouseLeft);
    ASSERT_TRUE(RunUntil([&] { return gun.currentammo < before; }, 1));
    EXPECT_TRUE(IsScopeShown());
    EXPECT_LT(Hub().playerController->mycamera->Get<Camera>()->fieldOfView, kScopedView);
  }

  // Both buttons are let go as the focus leaves. On the return the aim is taken up again, but the trigger
  // is not: the click that brings the window back must not fire.
  Hands::Hold(Key::MouseLeft, true);
  Hands::Hold(Key::MouseRight, true);
  Frames(2);
  Application::SetFocus(false);
  Frames(2);
  EXPECT_FALSE(Input::IsHeld(Key::MouseLeft));
  EXPECT_FALSE(Input::IsHeld(Key::MouseRight));
  HeadlessHost::Current().heldMouseButtons = {Key::MouseLeft, Key::MouseRight};
  Application::SetFocus(true);
  Frames(2);
  EXPECT_TRUE(Input::IsHeld(Key::MouseRight));
  EXPECT_FALSE(Input::IsHeld(Key::MouseLeft));
}

TEST_F(AwayTest, ARunWithoutAPlayerNeverStandsStill) {
  // A tool that loses the focus by hand, and a window that only captures pictures.
  for (const bool offscreenWindow : {false, true}) {
    SCOPED_TRACE(offscreenWindow ? "offscreen window" : "no window");
    Restart();
    if (offscreenWindow) Open(sdl::Window::Mode::Offscreen);
    StartAHunt();
    if (offscreenWindow) {
      Send(SDL_WINDOWEVENT_FOCUS_LOST);
      Send(SDL_WINDOWEVENT_HIDDEN);
    } else {
      Application::SetFocus(false);
    }
    const Standing left = Now();
    Run(kAwaySeconds);
    EXPECT_NEAR(Now().clock, left.clock - kAwaySeconds, 0.001f);
    EXPECT_NE(Now().animals, left.animals);
  }
}

}  // namespace
