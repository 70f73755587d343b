// The saved preferences: one flat namespace of integers, floats and texts.
//
// All changes of one frame reach the disk together at its end, or not at all. A value that is missing,
// of another type or out of range reads as the fallback.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Prefs {

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Delete(std::string_view key);
/// In alphabetical order.
std::vector<std::string> Keys();

// For the engine.

void Open(const std::filesystem::path& folder);
/// Writes the preferences if they have changed. After a failure it tries again now and then.
void SaveChanges();
/// A last try, however lately one has failed.
void Close();

}  // namespace Prefs
