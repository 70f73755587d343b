// The window and its OpenGL ES 3 context. It turns SDL's events into the engine's.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Math.h"

struct SDL_Window;
union SDL_Event;

namespace sdl {

class Window {
 public:
  enum class Mode { Windowed, Fullscreen, Offscreen };

  /// Throws, in words for the player, when there is no display or no OpenGL ES 3.
  Window(const std::string& title, Vec2 size, Mode mode);
  ~Window();

  /// Hands all that has happened since the last frame to the engine.
  void PumpEvents();
  /// Shows the frame just drawn, and captures or frees the mouse as the engine wants it.
  void Present();
  /// In pixels, which on a high-density screen are more than the window's points.
  Vec2 DrawableSize() const;

 private:
  struct Video {
    explicit Video(Mode mode);
    ~Video();
  };

  void Handle(const SDL_Event& event);
  void HandleWindowEvent(int kind);
  void SetMinimised(bool minimised);
  /// A window that the player has turned from holds the game still until they come back.
  void SetAway(bool focused, bool shown);
  Vec2 ToScreen(int x, int y) const;

  Mode mode_;
  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
  bool minimised_ = false;
  bool focused_ = true;
  bool shown_ = true;
  bool mouseCaptured_ = false;
};

}  // namespace sdl
