/*
 * Renames a file to the first numbered name beside it that is free, counting up from 1.
 */
#include "platform/prefs/SetAside.h"

#include <fmt/core.h>

#include "platform/application/Files.h"

namespace fs = std::filesystem;

namespace {

bool Exists(const fs::path& path) {
  std::error_code unknown;
  // Looks at a link itself, so one that leads nowhere still counts as a taken name.
  return fs::exists(fs::symlink_status(Files::Reach(path), unknown));
}

}  // namespace

SetAsideResult SetAside(const fs::path& path) {
  if (!Exists(path)) return {};
  for (int number = 1;; ++number) {
    fs::path name = fmt::format("{}.damaged-{}", path.string(), number);
    if (Exists(name)) continue;
    SetAsideResult result{name, {}};
    fs::rename(Files::Reach(path), Files::Reach(name), result.error);
    if (result.error) result.now = path;
    return result;
  }
}
