// The whole game, put together: the engine, its back ends and the content. The player's program, the tools
// and the tests that play all start one of these.
#pragma once

#include <memory>
#include <string>

#include "app/FolderLock.h"
#include "content/Content.h"
#include "platform/application/Engine.h"

namespace sdl {
class Window;
}

enum class Display {
  /// Nothing is drawn or heard, and the game runs as fast as it can.
  None,
  /// Drawn, for captures, but not shown or heard.
  Offscreen,
  Window,
  Fullscreen,
};

struct GameOptions {
  AppSettings app;
  Display display = Display::None;
  /// Empty for a tool that builds a scene of its own.
  std::string firstScene{content::kFirstScene};
};

class Game {
 public:
  /// Throws, in words for the player, when the game cannot start, also when another game holds its data
  /// folder.
  explicit Game(const GameOptions& options);
  ~Game();

  /// One frame, for whoever keeps the time themselves.
  void Frame(float realSeconds);
  /// Plays by the real clock until the player quits.
  void Run();

 private:
  // Held first and let go last, so that nothing is read or saved by a game that does not own the folder.
  FolderLock lock_;
  // The engine's back ends need the graphics context until their last moment.
  std::unique_ptr<sdl::Window> window_;
  Engine engine_;
};
