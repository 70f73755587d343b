// The game drawn offscreen, on a fresh data folder, for taking pictures of it.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "app/Game.h"
#include "platform/rendering/Bitmap.h"
#include "tools/common/TemporaryFolder.h"

class Camera;

class Studio {
 public:
  static constexpr Vec2 kUsualSize{1280, 720};

  /// Without a `firstScene` the scene is empty, for the caller to build; with `content::kFirstScene` the
  /// whole game starts. One studio at a time.
  explicit Studio(Vec2 size = kUsualSize, std::string firstScene = {});

  // Time passes at 60 frames a second, and quickly: only pictures are drawn.

  void Frames(int count = 1);
  void Run(float seconds);
  /// Throws when `done` takes longer than `limit` seconds.
  void RunUntil(const std::function<bool()>& done, float limit = 30);
  /// Until that control can be pressed, closing any ad or service card that comes up meanwhile.
  void WaitFor(std::string_view control);
  /// Takes a game that is starting to its main menu, without the cinematic.
  void ReachMainMenu();

  /// A main camera at `position` that looks at `target`.
  static Camera& AddCamera(Vec3 position, Vec3 target, float fieldOfView = 65);
  /// Writes a PNG file, and throws when that fails.
  static void Save(const Bitmap& picture, const std::filesystem::path& file);

 private:
  TemporaryFolder folder_;
  Game game_;
};
