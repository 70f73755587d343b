// Moving a file that cannot be understood out of the way, so that a new one can take its place while the
// old bytes stay on the disk for whoever wants them back.
#pragma once

#include <filesystem>
#include <system_error>

/// Where a file went, or why it stayed.
struct SetAsideResult {
  std::filesystem::path now;
  std::error_code error;
};

/// Renames `path` to the first free `<path>.damaged-<n>` beside it. A file that is already gone is no error.
SetAsideResult SetAside(const std::filesystem::path& path);
