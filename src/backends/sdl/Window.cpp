#include "backends/sdl/Window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>
#include <string_view>
#include <utility>

#include "platform/application/Application.h"
#include "platform/input/Input.h"

namespace sdl {
namespace {

// By their place on the keyboard, so that the walking keys lie together in every layout.
constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
    {SDL_SCANCODE_W, Key::W},         {SDL_SCANCODE_A, Key::A},           {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_D, Key::D},         {SDL_SCANCODE_R, Key::R},           {SDL_SCANCODE_G, Key::G},
    {SDL_SCANCODE_V, Key::V},         {SDL_SCANCODE_Q, Key::Q},           {SDL_SCANCODE_C, Key::C},
    {SDL_SCANCODE_X, Key::X},         {SDL_SCANCODE_LSHIFT, Key::Shift},  {SDL_SCANCODE_RSHIFT, Key::Shift},
    {SDL_SCANCODE_SPACE, Key::Space}, {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_AC_BACK, Key::Escape},
};

constexpr std::string_view kNoDisplay = "There is no display to open a window on";
constexpr std::string_view kNoGraphics =
    "The game needs OpenGL ES 3.0, which this machine's graphics driver does not offer";

[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{} ({}).", what, SDL_GetError()));
}

SDL_Window* OpenWindow(const std::string& title, Vec2 size, Window::Mode mode) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  // A multisampled picture resolves only into a buffer of its own format.
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                 static_cast<int>(size.y)};
  if (mode == Window::Mode::Fullscreen) {
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // A window manager makes the window fill the screen; with none, SDL only believes that it does, so
    // the window is made as large as the screen in the first place.
    SDL_Rect screen;
    if (SDL_GetDisplayBounds(0, &screen) == 0) place = screen;
  }
  SDL_Window* window = SDL_CreateWindow(title.c_str(), place.x, place.y, place.w, place.h, flags);
  if (!window) Fail(kNoGraphics);
  return window;
}

void PostFinger(const SDL_TouchFingerEvent& finger, Input::FingerPhase phase) {
  const int id = static_cast<int>(finger.fingerId & SDL_MAX_SINT32);
  Input::PostFinger(id, phase, Vec2(finger.x, 1 - finger.y) * Screen::Size());
}

}  // namespace

Window::Video::Video(Mode mode) {
  if (mode == Mode::Offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  // The game tells fingers and the mouse apart, so neither may pose as the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  const bool driverWasChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail(kNoDisplay);

  // With no display SDL falls back on a driver that shows nothing.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (!driverWasChosen && (driver == "offscreen" || driver == "dummy")) {
    SDL_Quit();
    throw std::runtime_error(fmt::format("{}.", kNoDisplay));
  }
}

Window::Video::~Video() { SDL_Quit(); }

Window::Window(const std::string& title, Vec2 size, Mode mode)
    : mode_(mode),
      video_(mode),
      window_(OpenWindow(title, size, mode), SDL_DestroyWindow),
      context_(SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext) {
  if (!context_) Fail(kNoGraphics);
  SDL_GL_SetSwapInterval(mode == Mode::Offscreen ? 0 : 1);
  SDL_StopTextInput();
}

Window::~Window() = default;

Vec2 Window::DrawableSize() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window_.get(), &width, &height);
  return {width, height};
}

void Window::PumpEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  Screen::Resize(DrawableSize());
}

void Window::Present() {
  SDL_GL_SwapWindow(window_.get());
  if (mouseCaptured_ == Input::IsMouseCaptured()) return;
  mouseCaptured_ = !mouseCaptured_;
  SDL_SetRelativeMouseMode(mouseCaptured_ ? SDL_TRUE : SDL_FALSE);
  // The switch moves the pointer, and that is no movement of the player's hand.
  SDL_PumpEvents();
  SDL_FlushEvent(SDL_MOUSEMOTION);
}

void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: return Application::Quit();
    case SDL_WINDOWEVENT: return HandleWindowEvent(event.window.event);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      for (const auto& [code, key] : kKeys) {
        if (code == event.key.keysym.scancode) Input::PostKey(key, event.type == SDL_KEYDOWN);
      }
      return;
    case SDL_MOUSEMOTION:
      if (mouseCaptured_) return Input::PostMouseTravel({event.motion.xrel, -event.motion.yrel});
      return Input::PostMousePosition(ToScreen(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (!mouseCaptured_) Input::PostMousePosition(ToScreen(event.button.x, event.button.y));
      if (event.button.button == SDL_BUTTON_LEFT) Input::PostKey(Key::MouseLeft, event.button.state);
      if (event.button.button == SDL_BUTTON_RIGHT) Input::PostKey(Key::MouseRight, event.button.state);
      return;
    case SDL_MOUSEWHEEL: return Input::PostWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN: return PostFinger(event.tfinger, Input::FingerPhase::Down);
    case SDL_FINGERMOTION: return PostFinger(event.tfinger, Input::FingerPhase::Move);
    case SDL_FINGERUP: return PostFinger(event.tfinger, Input::FingerPhase::Up);
    default: return;
  }
}

void Window::HandleWindowEvent(int kind) {
  switch (kind) {
    case SDL_WINDOWEVENT_MINIMIZED: return SetMinimised(true);
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return SetMinimised(false);
    // Some window managers minimise a window by hiding it and never say that it is minimised.
    case SDL_WINDOWEVENT_HIDDEN: return SetAway(focused_, false);
    case SDL_WINDOWEVENT_SHOWN: return SetAway(focused_, true);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      SetMinimised(false);
      Application::SetFocus(true);
      return SetAway(true, shown_);
    case SDL_WINDOWEVENT_FOCUS_LOST: Application::SetFocus(false); return SetAway(false, shown_);
    default: return;
  }
}

void Window::SetMinimised(bool minimised) {
  if (std::exchange(minimised_, minimised) == minimised) return;
  if (minimised) {
    Application::Pause();
  } else {
    Application::Resume();
  }
}

void Window::SetAway(bool focused, bool shown) {
  focused_ = focused;
  shown_ = shown;
  // An offscreen window is for captures and tests, which never wait for a player to come back.
  if (mode_ != Mode::Offscreen) Application::SetAway(!focused_ || !shown_);
}

Vec2 Window::ToScreen(int x, int y) const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  const Vec2 fraction = Vec2(x + 0.5f, y + 0.5f) / glm::max(Vec2(width, height), Vec2(1));
  return Vec2(fraction.x, 1 - fraction.y) * DrawableSize();
}

}  // namespace sdl
