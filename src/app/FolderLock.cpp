#include "app/FolderLock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "backends/local/LocalServices.h"
#include "platform/application/Files.h"
#include "platform/prefs/SaveFile.h"

namespace {

std::runtime_error Unusable(const std::filesystem::path& folder, int why) {
  return std::runtime_error(
      fmt::format("The folder for the saves, {}, cannot be used: {}.", folder.string(), std::strerror(why)));
}

/// What the game replaces whole in the data folder, and so may have left a temporary of.
std::vector<std::string> WrittenWhole() {
  std::vector<std::string> names = local::RecordFiles();
  names.insert(names.end(), {SaveFile::kName, SaveFile::kCopyName});
  return names;
}

}  // namespace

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
  folder_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_ < 0) throw Unusable(folder, errno);
  if (flock(folder_, LOCK_EX | LOCK_NB) == 0) {
    // The folder is ours alone now, so any temporary file in it was left by a game that was killed.
    Files::RemoveLeftoverTemporaries(folder, WrittenWhole());
    // The lock holds this folder, not its name: should the name come to mean another folder, another
    // game may lock that one, and this game must keep out of it.
    Files::KeepTo(folder, folder_);
    return;
  }
  const int why = errno;
  close(folder_);
  if (why != EWOULDBLOCK) throw Unusable(folder, why);
  throw std::runtime_error(fmt::format(
      "Another Korvel Hunt is already running with its saves in {}. Close it first, or the two games would "
      "undo each other's progress.",
      folder.string()));
}

FolderLock::~FolderLock() {
  Files::LetGo();
  close(folder_);
}
