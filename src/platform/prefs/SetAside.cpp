#include "platform/prefs/SetAside.h"

#include <fmt/core.h>

namespace fs = std::filesystem;

namespace {

bool Exists(const fs::path& path) {
  std::error_code unknown;
  return fs::exists(fs::symlink_status(path, unknown));
}

}  // namespace

SetAsideResult SetAside(const fs::path& path) {
  if (!Exists(path)) return {};
  for (int number = 1;; ++number) {
    fs::path name = fmt::format("{}.damaged-{}", path.string(), number);
    if (Exists(name)) continue;
    SetAsideResult result{name, {}};
    fs::rename(path, name, result.error);
    if (result.error) result.now = path;
    return result;
  }
}
