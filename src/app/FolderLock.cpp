#include "app/FolderLock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

FolderLock::FolderLock(const std::filesystem::path& folder) {
  if (folder.empty()) {
    throw std::runtime_error("There is no folder for the saves: set HOME, or name one with --data-dir.");
  }
  if (!folder.is_absolute()) {
    throw std::runtime_error(fmt::format(
        "The folder for the saves must be named in full, from /, not as \"{}\".", folder.string()));
  }
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const auto path = folder / kName;
  file_ = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (file_ < 0) {
    throw std::runtime_error(fmt::format("The folder for the saves, {}, cannot be used: {}.", folder.string(),
                                         std::strerror(errno)));
  }
  if (flock(file_, LOCK_EX | LOCK_NB) == 0) return;
  const int why = errno;
  close(file_);
  if (why != EWOULDBLOCK) {
    throw std::runtime_error(fmt::format("The folder for the saves, {}, cannot be used: {}.", folder.string(),
                                         std::strerror(why)));
  }
  throw std::runtime_error(fmt::format(
      "Korvel Hunt is already running with its saves in {}. Close it first, or the two games would "
      "undo each other's progress.",
      folder.string()));
}

FolderLock::~FolderLock() { close(file_); }
