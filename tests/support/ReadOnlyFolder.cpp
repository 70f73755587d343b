/*
 * Picks the way by effective user and records it in `how_`, which tells `Undo` what to take back.
 */
#include "tests/support/ReadOnlyFolder.h"

#include <sys/mount.h>
#include <unistd.h>

namespace fs = std::filesystem;

ReadOnlyFolder::ReadOnlyFolder(fs::path path) : path_(std::move(path)) {
  if (geteuid() != 0) {
    std::error_code error;
    fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_exec, error);
    if (!error) how_ = How::ByMode;
    return;
  }
  // A bind mount of the folder onto itself gives a mount point that can be made read-only without
  // touching the rest of the disk.
  if (mount(path_.c_str(), path_.c_str(), nullptr, MS_BIND, nullptr) != 0) return;
  how_ = How::ByMount;
  if (mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) Undo();
}

void ReadOnlyFolder::Undo() {
  if (how_ == How::ByMode) fs::permissions(path_, fs::perms::owner_all);
  if (how_ == How::ByMount) umount2(path_.c_str(), MNT_DETACH);
  // Makes a second call, such as the destructor's, do nothing.
  how_ = How::Not;
}
