// The preferences on disk: prefs.json, and the last good copy beside it.
//
// A file that cannot be understood is moved aside under a new name, never overwritten, so that nothing a
// player has earned is lost for good.
#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <system_error>
#include <vector>

#include "platform/prefs/SetAside.h"

class SaveFile {
 public:
  static constexpr const char* kName = "prefs.json";
  static constexpr const char* kCopyName = "prefs.json.bak";

  explicit SaveFile(const std::filesystem::path& folder);

  /// The saved values: from the file, else from the copy, else none.
  nlohmann::json Load();
  [[nodiscard]] std::error_code Save(const nlohmann::json& values);
  /// Where the old save and its copy lie when `Load` found nothing that it could read and started afresh.
  const std::vector<std::filesystem::path>& LostSaves() const { return lostSaves_; }

 private:
  /// Stops at the first that cannot be moved. Tells where each one tried went, if asked.
  std::error_code SetDamagedAside(std::vector<SetAsideResult>* put = nullptr);

  std::filesystem::path file_;
  std::filesystem::path copy_;
  /// Damaged files that are still in the way.
  std::vector<std::filesystem::path> damaged_;
  std::vector<std::filesystem::path> lostSaves_;
};
