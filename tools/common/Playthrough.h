// One run of the shipped game, on a fresh data folder, played level after level.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "app/Game.h"
#include "tools/common/Hunter.h"
#include "tools/common/Photographer.h"
#include "tools/common/StateHash.h"
#include "tools/common/TemporaryFolder.h"

class Playthrough {
 public:
  static constexpr int kMostTries = 3;

  struct Options {
    uint64_t seed = 1;
    /// Owned from the start, and used wherever the level admits it.
    int weapon = 0;
    /// Where pictures go; empty for a run that draws nothing.
    std::filesystem::path shots;
    /// Has a screen to draw on even without `shots`.
    bool offscreen = false;
    /// Told after every frame how many seconds of processor time the game took over it.
    std::function<void(double work)> afterFrame;
    /// Takes the state's fingerprint after every frame. A run that times the game leaves it off: it reads
    /// every part of every animal between frames, so the next frame would find its own data out of the cache.
    bool fingerprints = true;
  };

  struct Result {
    bool won = false;
    int tries = 0;
    /// Of the last try.
    float seconds = 0;
    int shots = 0;
    /// Why the tries that failed did.
    std::string failures;
    /// Of the whole run up to the end of this level; 0 without fingerprints.
    uint64_t hash = 0;
    /// The fingerprint after each frame since the last level ended, so that two runs can be seen to part at
    /// one frame.
    std::vector<uint64_t> frameHashes;
  };

  /// Starts from a save that has reached `firstLevel`, counted from 0.
  Playthrough(const Options& options, int firstLevel);

  /// Throws when the game offers no way on.
  Result Play(int level);
  /// Leaves whatever is going on for the first moment of a level's hunt, whatever its lock.
  void JumpTo(int level);
  /// Frames in which the player does nothing.
  void Wait(int frames);

 private:
  void Frame();
  void GoToHunt(int level);
  void Hunt(Result& result);

  Options options_;
  TemporaryFolder folder_;
  Game game_;
  Hunter hunter_;
  std::optional<Photographer> photographer_;
  StateHash hash_;
  std::vector<uint64_t> frameHashes_;
};
