#include "platform/prefs/Prefs.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/core/ClassWide.h"
#include "platform/core/Log.h"
#include "platform/prefs/SaveFile.h"
#include "platform/time/Time.h"

namespace Prefs {
namespace {

constexpr double kSecondsBetweenTries = 2;

struct Store {
  std::optional<SaveFile> file;
  nlohmann::json values = nlohmann::json::object();
  bool changed = false;
  /// When to try again; set while saving fails.
  std::optional<double> nextTry;
};

ClassWide<Store> store;

const nlohmann::json& Value(std::string_view key) {
  static const nlohmann::json kNothing;
  const auto found = store->values.find(key);
  return found == store->values.end() ? kNothing : *found;
}

template <class Number>
bool Fits(const nlohmann::json& value) {
  const double number = value.get<double>();
  return number >= std::numeric_limits<Number>::lowest() && number <= std::numeric_limits<Number>::max();
}

void Set(std::string_view key, nlohmann::json value) {
  nlohmann::json& stored = store->values[std::string(key)];
  store->changed |= stored != value || stored.is_number_float() != value.is_number_float();
  stored = std::move(value);
}

void Save() {
  if (!store->changed || !store->file) return;
  if (const auto error = store->file->Save(store->values)) {
    if (!store->nextTry) Log::Error("Progress cannot be saved just now ({}); trying again.", error.message());
    store->nextTry = Time::Real() + kSecondsBetweenTries;
    return;
  }
  store->changed = false;
  store->nextTry.reset();
}

}  // namespace

bool Has(std::string_view key) { return store->values.contains(key); }

int GetInt(std::string_view key, int fallback) {
  const auto& value = Value(key);
  return value.is_number_integer() && Fits<int>(value) ? value.get<int>() : fallback;
}

float GetFloat(std::string_view key, float fallback) {
  const auto& value = Value(key);
  return value.is_number() && Fits<float>(value) ? value.get<float>() : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
  const auto& value = Value(key);
  return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

void SetInt(std::string_view key, int value) { Set(key, value); }
void SetFloat(std::string_view key, float value) { Set(key, value); }
void SetString(std::string_view key, std::string_view value) { Set(key, value); }
void Delete(std::string_view key) { store->changed |= store->values.erase(std::string(key)) > 0; }

std::vector<std::string> Keys() {
  // A JSON object keeps its members sorted by name.
  std::vector<std::string> keys;
  for (const auto& [key, value] : store->values.items()) keys.push_back(key);
  return keys;
}

void Open(const std::filesystem::path& folder) { store->values = store->file.emplace(folder).Load(); }

void SaveChanges() {
  if (Time::Real() >= store->nextTry.value_or(0)) Save();
}

void Close() { Save(); }

}  // namespace Prefs
