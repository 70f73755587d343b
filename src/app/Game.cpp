/*
 * Puts the game together, steps it and paces it. The lock, the window and the engine are built in
 * that order, and the constructor's body then installs the back ends, registers the content and
 * loads the first scene. Run feeds Frame the real time that has passed until the application is
 * quitting.
 */
#include "app/Game.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "app/Backends.h"
#include "backends/sdl/Window.h"
#include "content/Progress.h"
#include "platform/scene/Scenes.h"

namespace {

using Clock = std::chrono::steady_clock;

/// Animals steer by the frame, so a faster display must not make for more frames.
constexpr auto kFramePeriod = std::chrono::microseconds(1'000'000 / 60);

std::unique_ptr<sdl::Window> OpenWindow(const GameOptions& options) {
  using Mode = sdl::Window::Mode;
  // The constructor takes a null window to mean that nothing is drawn. Run calls into the window,
  // so it is for the modes that have one.
  if (options.display == Display::None) return nullptr;
  const Mode mode = options.display == Display::Offscreen    ? Mode::Offscreen
                    : options.display == Display::Fullscreen ? Mode::Fullscreen
                                                             : Mode::Windowed;
  return std::make_unique<sdl::Window>(options.app.productName, options.app.screenSize, mode);
}

/// The engine cannot know what of a save is the player's progress; the content does.
AppSettings WithProgressKnown(AppSettings settings) {
  if (!settings.holdsProgress) settings.holdsProgress = content::HoldsProgress;
  return settings;
}

}  // namespace

Game::Game(const GameOptions& options)
    : lock_(options.app.dataFolder), window_(OpenWindow(options)), engine_(WithProgressKnown(options.app)) {
  // This comes first because the calls below install over some of it.
  InstallHeadlessBackends();
  if (window_) {
    Screen::Resize(window_->DrawableSize());
    InstallDrawingBackends();
  }
  if (options.display == Display::Window || options.display == Display::Fullscreen) InstallDesktopBackends();

  content::RegisterContent();
  if (options.firstScene.empty()) return;
  const auto scenes = Scenes::RegisteredNames();
  if (std::ranges::find(scenes, options.firstScene) == scenes.end()) {
    throw std::runtime_error("There is no scene named \"" + options.firstScene + "\".");
  }
  Scenes::Load(options.firstScene);
}

// Defined here, where sdl::Window is complete, as unique_ptr needs in order to delete it.
Game::~Game() = default;

void Game::Frame(float realSeconds) { engine_.Frame(realSeconds); }

void Game::Run() {
  auto last = Clock::now();
  auto due = last;
  while (!Application::IsQuitting()) {
    const auto now = Clock::now();
    window_->PumpEvents();
    // The exchange yields the previous frame's start and stores this one's, so the time includes
    // the sleep between them.
    Frame(std::chrono::duration<float>(now - std::exchange(last, now)).count());
    window_->Present();
    // Counting from the last due time keeps small delays from adding up. A late frame moves the
    // schedule instead of causing a rush: if the frame begun at 0 ms ends at 40, the next starts
    // at once and the one after is due at 56.7, not 33.3.
    due = std::max(due + kFramePeriod, Clock::now());
    std::this_thread::sleep_until(due);
  }
}
