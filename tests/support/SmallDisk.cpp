/*
 * Mounts a tmpfs of limited size; if that fails, `mounted_` stays false and the destructor leaves
 * the folder alone.
 */
#include "tests/support/SmallDisk.h"

#include <fmt/core.h>
#include <sys/mount.h>

SmallDisk::SmallDisk(std::filesystem::path path, size_t bytes) : path_(std::move(path)) {
  const std::string options = fmt::format("size={}", bytes);
  mounted_ = mount("korvel-test", path_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
}

SmallDisk::~SmallDisk() {
  if (mounted_) umount2(path_.c_str(), MNT_DETACH);
}
