// Reading and writing whole files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace Files {

/// Nothing when the file is missing or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& path);

/// Replaces the file, making its folder if need be. Whatever happens meanwhile, the path afterwards
/// holds the old bytes or the new ones, whole. Returns what went wrong, if anything.
[[nodiscard]] std::error_code Write(const std::filesystem::path& path, std::string_view bytes);

}  // namespace Files
