// A set of saved values, read the way the game reads its preferences: a value that is missing, of another
// type or out of range reads as the fallback.
//
// The preferences read their own values through it, and a start hands the game each file it finds, so
// that the game can tell whether one holds the player's progress before it is taken as the save.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

class SavedValues {
 public:
  explicit SavedValues(const nlohmann::json& values) : values_(values) {}

  [[nodiscard]] bool Has(std::string_view key) const;
  /// Whether the value reads as a whole number.
  [[nodiscard]] bool HasInt(std::string_view key) const;

  [[nodiscard]] int GetInt(std::string_view key, int fallback = 0) const;
  [[nodiscard]] float GetFloat(std::string_view key, float fallback = 0) const;
  [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = {}) const;

 private:
  [[nodiscard]] bool HasString(std::string_view key) const;
  [[nodiscard]] const nlohmann::json& Value(std::string_view key) const;

  const nlohmann::json& values_;
};
