// Takes one picture of each moment of a level that is worth looking at.
#pragma once

#include <filesystem>
#include <map>
#include <string>

class Photographer {
 public:
  /// Files are named "`prefix`-moment.png".
  explicit Photographer(std::filesystem::path prefix) : prefix_(std::move(prefix)) {}

  /// Call after every frame.
  void Watch(float seconds);

 private:
  std::filesystem::path prefix_;
  /// How long each moment has lasted so far.
  std::map<std::string, float> lasted_;
};
