// Where all three analytics services end up: `analytics.jsonl` in the data folder, one event to a line.
//
// A full file becomes `analytics.old.jsonl`, so the two together never pass twice the cap. Only a regular
// file of that name is written: a link, a pipe or a device in its place counts as a file that cannot be
// written. On a full disk the events give way to the save and the services' records: both files are
// emptied and nothing more is written in this run.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace local {

class AnalyticsFile {
 public:
  static constexpr const char* kName = "analytics.jsonl";
  static constexpr const char* kOldName = "analytics.old.jsonl";
  static constexpr uintmax_t kCapBytes = 256 * 1024;

  AnalyticsFile() = default;
  ~AnalyticsFile();
  AnalyticsFile(const AnalyticsFile&) = delete;
  AnalyticsFile& operator=(const AnalyticsFile&) = delete;

  void Append(std::string_view service, std::string_view event, const nlohmann::ordered_json& details);
  /// Frees what the events take on the disk, for good in this run. False if they took nothing.
  bool GiveWay();

 private:
  void Open(uintmax_t roomNeeded);
  /// Opens the file to append to it, and learns its size; false when it is no regular file of ours.
  bool OpenAsItIs();
  void Close();

  int file_ = -1;
  uintmax_t size_ = 0;
  /// A disk that is full is worth one line in the log, not one for each event.
  bool complained_ = false;
  bool gaveWay_ = false;
};

}  // namespace local
