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

namespace Files {

/// Far beyond any save or record the game writes.
inline constexpr size_t kLargestRead = 4 << 20;

/// Nothing when the file is missing, is no regular file, is larger than `largest` or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& path, size_t largest = kLargestRead);

/// Replaces the file, making its folder if need be. Whatever happens meanwhile, the path afterwards
/// holds the old bytes or the new ones, whole. Returns what went wrong, if anything.
[[nodiscard]] std::error_code Write(const std::filesystem::path& path, std::string_view bytes);

/// Removes the temporary files that writers killed before they could finish left in `folder`. Only for a
/// folder that nothing else writes to meanwhile.
void RemoveLeftoverTemporaries(const std::filesystem::path& folder);

}  // namespace Files
