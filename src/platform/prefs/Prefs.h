// The saved preferences: one flat namespace of integers, floats and texts.
//
// All changes of one frame reach the disk together at its end, or not at all. A value that is missing,
// of another type or out of range reads as the fallback.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

class SavedValues;

namespace Prefs {

/// Whether a set of saved values holds any of the player's progress. Only the game knows what that is.
using ProgressTest = std::function<bool(const SavedValues&)>;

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

/// Why progress is not reaching the disk: set when the folder cannot be written at start, or a save has
/// failed, until a save succeeds. Empty while all is well.
const std::string& Trouble();
/// The save has grown beyond what a start could read back, so it is not written any more. Implies a
/// `Trouble`.
bool SaveTooLarge();
/// Where the old save lies, and its copy if there was one, when something was set aside at start and what
/// the game took instead holds no progress. Empty otherwise.
const std::vector<std::filesystem::path>& LostSaves();
/// Saves that have failed since the process began, of the preferences and of the records kept beside them.
/// The tools fail on any.
int FailedSaves();
/// For what keeps a record of its own in the data folder: one of its saves has failed.
void CountFailedSave();

/// Something that can give its disk space up to the save when the disk is full; it returns whether it did.
void GiveWayWhenFull(std::function<bool()> makeRoom);
/// When `error` says that the disk is full, asks all that can give way to do so. True if any did, so
/// that the write is worth another try.
bool MadeRoom(std::error_code error);

// For the engine.

/// Without a `holdsProgress`, any value counts as progress.
void Open(const std::filesystem::path& folder, const ProgressTest& holdsProgress = {});
/// Writes the preferences if they have changed. After a failure it tries again now and then.
void SaveChanges();
/// A last try, however lately one has failed.
void Close();

}  // namespace Prefs
