#include "backends/local/AnalyticsFile.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "platform/application/Application.h"
#include "platform/core/Log.h"

namespace local {

void AnalyticsFile::Append(std::string_view service, std::string_view event,
                           const nlohmann::ordered_json& details) {
  using Json = nlohmann::ordered_json;
  if (gaveWay_) return;
  Json record = {{"time", DateTimeText(Application::LocalNow())}, {"service", service}, {"event", event}};
  if (!details.empty()) record["details"] = details;
  const std::string line = record.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";

  if (!stream_.is_open() || size_ + line.size() > kCapBytes) Open(line.size());
  if (stream_ << line << std::flush) {
    size_ += line.size();
    return;
  }
  stream_.close();
  if (!std::exchange(complained_, true)) Log::Error("The analytics file {} could not be written.", kName);
}

bool AnalyticsFile::GiveWay() {
  namespace fs = std::filesystem;
  stream_.close();
  bool freed = false;
  for (const char* name : {kOldName, kName}) {
    std::error_code error;
    const fs::path path = Application::DataFolder() / name;
    freed |= fs::is_regular_file(fs::symlink_status(path, error)) && fs::file_size(path, error) > 0 &&
             fs::remove(path, error);
  }
  if (!std::exchange(gaveWay_, true))
    Log::Warning("The disk is full, so the analytics files give way to the save.");
  return freed;
}

void AnalyticsFile::Open(uintmax_t roomNeeded) {
  namespace fs = std::filesystem;
  const fs::path& folder = Application::DataFolder();
  stream_.close();

  // Whatever goes wrong here shows as a failed write.
  std::error_code error;
  fs::create_directories(folder, error);
  size_ = fs::file_size(folder / kName, error);
  if (error) size_ = 0;
  if (size_ + roomNeeded > kCapBytes) {
    fs::rename(folder / kName, folder / kOldName, error);
    size_ = 0;
  }
  stream_.open(folder / kName, size_ == 0 ? std::ios::trunc : std::ios::app);
}

}  // namespace local
