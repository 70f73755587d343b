/*
 * Reads typed values from a JSON object that it refers to but does not own, so the object has to
 * outlive the reader. Typed reads look a key up through `Value`, which yields null for a missing
 * one; null fails each type test, and so the fallback is returned.
 */
#include "platform/prefs/SavedValues.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace {

template <class Number>
bool Fits(const nlohmann::json& value) {
  // A double holds each `int` exactly, so the limits are exact for it.
  const double number = value.get<double>();
  return number >= std::numeric_limits<Number>::lowest() && number <= std::numeric_limits<Number>::max();
}

}  // namespace

bool SavedValues::Has(std::string_view key) const { return values_.contains(key); }

bool SavedValues::HasInt(std::string_view key) const {
  const auto& value = Value(key);
  // Other tools write a whole number as 12345.0.
  const bool whole = value.is_number_integer() ||
                     (value.is_number_float() && std::trunc(value.get<double>()) == value.get<double>());
  // 12345.0 passes; 1.5 is not whole, and 3000000000 is whole but too large.
  return whole && Fits<int>(value);
}

bool SavedValues::HasString(std::string_view key) const { return Value(key).is_string(); }

int SavedValues::GetInt(std::string_view key, int fallback) const {
  return HasInt(key) ? static_cast<int>(Value(key).get<double>()) : fallback;
}

float SavedValues::GetFloat(std::string_view key, float fallback) const {
  const auto& value = Value(key);
  return value.is_number() && Fits<float>(value) ? value.get<float>() : fallback;
}

std::string SavedValues::GetString(std::string_view key, std::string_view fallback) const {
  return HasString(key) ? Value(key).get<std::string>() : std::string(fallback);
}

const nlohmann::json& SavedValues::Value(std::string_view key) const {
  // Static, so that the returned reference stays valid.
  static const nlohmann::json kNothing;
  const auto found = values_.find(key);
  return found == values_.end() ? kNothing : *found;
}
