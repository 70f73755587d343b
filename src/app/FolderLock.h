// The game's claim on its data folder.
//
// Two games saving into one folder would each overwrite what the other has earned, and a folder named
// relative to wherever the game happens to start would scatter saves about the disk. Either is refused
// before anything is opened, in words for the player. The lock is on the folder itself, so that it leaves
// no file behind and holds on a folder that the game may not write to. Once it is held, the temporary files
// of a game that was killed while it saved are cleared away, and the game reads and writes that folder
// through the lock's own descriptor: should the folder be moved and another made under its name, a second
// game may start there, and this one keeps out of it.
#pragma once

#include <filesystem>

class FolderLock {
 public:
  /// Throws, in words for the player, when the folder is not given in full or another game holds it.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int folder_ = -1;
};
