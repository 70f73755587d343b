/*
 * Keeps the preferences in memory as one JSON object and writes them to disk as a whole. Setters
 * change only that object and mark it as changed; `SaveChanges` and `Close` lead to `Save`, which
 * does nothing without the mark. `Open` has to come before the first use: it replaces all values
 * in memory, and until then there is no file to save to.
 */
#include "platform/prefs/Prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "platform/application/Files.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Log.h"
#include "platform/prefs/SaveFile.h"
#include "platform/prefs/SavedValues.h"
#include "platform/time/Time.h"

namespace Prefs {
namespace {

constexpr double kSecondsBetweenTries = 2;

struct Store {
  std::optional<SaveFile> file;
  nlohmann::json values = nlohmann::json::object();
  // Stays set when a save fails, so that the next try still has something to write.
  bool changed = false;
  /// When to try again; set while saving fails.
  std::optional<double> nextTry;
  /// Why the last try failed, or why the folder could not be written at start.
  std::string trouble;
  std::vector<std::function<bool()>> roomMakers;
};

ClassWide<Store> store;
int failedSaves = 0;

bool IsDiskFull(std::error_code error) {
  // A used-up disk quota counts as a full disk, since freeing space helps there too.
  return error == std::errc::no_space_on_device || error.value() == EDQUOT;
}

/// Whether a file can be made in the folder at all, without leaving one behind.
std::error_code TryWriting(const std::filesystem::path& named) {
  const std::filesystem::path folder = Files::Reach(named);
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return error;
  const int file = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  // Some file systems cannot make a nameless file; there the first save has to tell.
  if (file < 0)
    return errno == EOPNOTSUPP ? std::error_code() : std::error_code(errno, std::generic_category());
  // The file never had a name, so closing it removes it.
  close(file);
  return {};
}

SavedValues Values() { return SavedValues(store->values); }

void Set(std::string_view key, nlohmann::json value) {
  nlohmann::json& stored = store->values[std::string(key)];
  // JSON numbers compare by value, so 1 equals 1.0; the second test notices when only the type
  // changes. A new key starts as null, which differs from any number or text. Both tests need the
  // old value, so they come before the move.
  store->changed |= stored != value || stored.is_number_float() != value.is_number_float();
  stored = std::move(value);
}

void Save() {
  if (!store->changed || !store->file) return;
  auto error = store->file->Save(store->values);
  // Tried a second time only when something gave up its space; otherwise the same error would come
  // back.
  if (error && MadeRoom(error)) error = store->file->Save(store->values);
  if (error) {
    // `nextTry` is empty only at the first failure in a row, so a long run of them logs one error.
    if (!store->nextTry) Log::Error("Progress cannot be saved just now ({}); trying again.", error.message());
    store->trouble = error.message();
    store->nextTry = Time::Real() + kSecondsBetweenTries;
    ++failedSaves;
    return;
  }
  store->changed = false;
  store->nextTry.reset();
  store->trouble.clear();
}

}  // namespace

bool Has(std::string_view key) { return Values().Has(key); }
int GetInt(std::string_view key, int fallback) { return Values().GetInt(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return Values().GetFloat(key, fallback); }
std::string GetString(std::string_view key, std::string_view fallback) {
  return Values().GetString(key, fallback);
}

void SetInt(std::string_view key, int value) { Set(key, value); }
void SetFloat(std::string_view key, float value) { Set(key, value); }
void SetString(std::string_view key, std::string_view value) { Set(key, value); }
// Deleting a key that is not there erases nothing and causes no write.
void Delete(std::string_view key) { store->changed |= store->values.erase(std::string(key)) > 0; }

std::vector<std::string> Keys() {
  // A JSON object keeps its members sorted by name.
  std::vector<std::string> keys;
  for (const auto& [key, value] : store->values.items()) keys.push_back(key);
  return keys;
}

const std::string& Trouble() { return store->trouble; }
bool SaveTooLarge() { return !store->trouble.empty() && store->file && store->file->TooLarge(); }
const std::vector<std::filesystem::path>& LostSaves() {
  static const std::vector<std::filesystem::path> kNone;
  return store->file ? store->file->LostSaves() : kNone;
}
int FailedSaves() { return failedSaves; }
void CountFailedSave() { ++failedSaves; }
void GiveWayWhenFull(std::function<bool()> makeRoom) { store->roomMakers.push_back(std::move(makeRoom)); }

bool MadeRoom(std::error_code error) {
  bool made = false;
  if (IsDiskFull(error)) {
    // `|=` does not stop at the first success, so every one is asked to give way.
    for (const auto& makeRoom : store->roomMakers) made |= makeRoom();
  }
  return made;
}

void Open(const std::filesystem::path& folder, const ProgressTest& holdsProgress) {
  store->values = store->file.emplace(folder).Load(holdsProgress);
  // `nextTry` stays empty here, so the first change is still tried at once, and a save that
  // succeeds clears the trouble.
  if (const auto error = TryWriting(folder)) {
    store->trouble = error.message();
    Log::Error("Progress cannot be saved: {} cannot be written ({}).", folder.string(), error.message());
  }
}

void SaveChanges() {
  // After a failure at 10 seconds, calls do nothing until 12. With no failure pending the limit is
  // 0.
  if (Time::Real() >= store->nextTry.value_or(0)) Save();
}

void Close() { Save(); }

}  // namespace Prefs
