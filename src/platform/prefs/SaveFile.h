// The preferences on disk: prefs.json, and the last good copy beside it.
//
// A file that cannot be understood, or that holds none of the player's progress while the other does, is
// moved aside under a new name, never overwritten, so that nothing a player has earned is lost for good.
#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <system_error>
#include <vector>

#include "platform/prefs/Prefs.h"
#include "platform/prefs/SetAside.h"

class SaveFile {
 public:
  static constexpr const char* kName = "prefs.json";
  static constexpr const char* kCopyName = "prefs.json.bak";

  explicit SaveFile(const std::filesystem::path& folder);

  /// The saved values: from the file, else from the copy, else none. A file that holds no progress by
  /// `holdsProgress` gives way to a copy that does. What is not used is set aside, unless it is an older
  /// copy of the file.
  nlohmann::json Load(const Prefs::ProgressTest& holdsProgress);
  [[nodiscard]] std::error_code Save(const nlohmann::json& values);
  /// Where what `Load` set aside lies, when what it used instead holds no progress.
  const std::vector<std::filesystem::path>& LostSaves() const { return lostSaves_; }
  /// The last save failed because it had grown beyond what a start could read.
  bool TooLarge() const { return tooLarge_; }

 private:
  /// Stops at the first that cannot be moved. Tells where each one tried went, if asked.
  std::error_code SetDamagedAside(std::vector<SetAsideResult>* put = nullptr);

  std::filesystem::path file_;
  std::filesystem::path copy_;
  /// Damaged files that are still in the way.
  std::vector<std::filesystem::path> damaged_;
  std::vector<std::filesystem::path> lostSaves_;
  bool tooLarge_ = false;
};
