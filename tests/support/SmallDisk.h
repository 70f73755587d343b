// A disk of a few kilobytes mounted over a folder, so that a test can fill it for real. Only where the
// test may mount one, as root may.
#pragma once

#include <cstddef>
#include <filesystem>

class SmallDisk {
 public:
  SmallDisk(std::filesystem::path path, size_t bytes);
  ~SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  explicit operator bool() const { return mounted_; }

 private:
  std::filesystem::path path_;
  bool mounted_ = false;
};
