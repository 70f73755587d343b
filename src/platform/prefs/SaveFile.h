// The preferences on disk: prefs.json, and the last good copy beside it.
//
// A file that cannot be understood is moved aside under a new name, never overwritten, so that nothing a
// player has earned is lost for good.
#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <system_error>
#include <vector>

class SaveFile {
 public:
  explicit SaveFile(const std::filesystem::path& folder);

  /// The saved values: from the file, else from the copy, else none.
  nlohmann::json Load();
  [[nodiscard]] std::error_code Save(const nlohmann::json& values);

 private:
  std::error_code SetDamagedAside();

  std::filesystem::path file_;
  std::filesystem::path copy_;
  /// Damaged files that are still in the way.
  std::vector<std::filesystem::path> damaged_;
};
