// Makes a folder read-only for whoever runs the tests: by its mode, or for root, whom modes do not stop,
// by a read-only mount over it.
#pragma once

#include <filesystem>

class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(std::filesystem::path path);
  ~ReadOnlyFolder() { Undo(); }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

  /// False where this machine does not let the test do it.
  explicit operator bool() const { return how_ != How::Not; }
  void Undo();

 private:
  enum class How { Not, ByMode, ByMount };

  std::filesystem::path path_;
  How how_ = How::Not;
};
