// Reading and writing whole files.
//
// The data folder is the player's, and anything may turn up in it: a named pipe, a link to a device, a
// file of many gigabytes. Only regular files are read, and only up to a size that no record of ours
// comes near; nothing is ever written through a link.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace Files {

/// From now on, whatever lies within `folder` is reached through `descriptor`, the folder held open:
/// should the folder be moved or replaced meanwhile, this game still reads and writes the one that it
/// opened, never another that has taken its name. Nothing changes where the system cannot do so.
void KeepTo(const std::filesystem::path& folder, int descriptor);
/// Back to reaching every path by its name.
void LetGo();
/// The path by which `path` is opened: through the folder kept to, if it lies within it.
std::filesystem::path Reach(const std::filesystem::path& path);

/// Far beyond any save or record the game writes.
inline constexpr size_t kLargestRead = 4 << 20;

/// Nothing when the file is missing, is no regular file, is larger than `largest` or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& path, size_t largest = kLargestRead);

/// Replaces the file, making its folder if need be. Whatever happens meanwhile, the path afterwards
/// holds the old bytes or the new ones, whole. Returns what went wrong, if anything.
[[nodiscard]] std::error_code Write(const std::filesystem::path& path, std::string_view bytes);
/// As `Write`, for a record that the game reads back with `Read`: bytes that `Read` would refuse are not
/// written at all, so that the next start never finds a record of ours too large to take.
[[nodiscard]] std::error_code WriteReadable(const std::filesystem::path& path, std::string_view bytes);

/// Removes the temporary files that were left in `folder` by writers of the files `names` killed before
/// they could finish. Only for a folder that nothing else writes those files in meanwhile; whatever else
/// is in it, however it is named, stays.
void RemoveLeftoverTemporaries(const std::filesystem::path& folder, const std::vector<std::string>& names);

}  // namespace Files
