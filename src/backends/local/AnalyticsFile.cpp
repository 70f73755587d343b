/*
 * Appends events as JSON lines to a file that is opened at the first event and swapped for a fresh
 * one when the next line would not fit. Append writes through WriteAll and calls Open for a
 * missing or full file; a failure closes the file, so the next event tries to open it again.
 * GiveWay ends all this for the run by setting gaveWay_, which Append checks first.
 */
#include "backends/local/AnalyticsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/application/Application.h"
#include "platform/application/Files.h"
#include "platform/core/Log.h"

namespace local {
namespace {

bool WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    // An interrupted write is tried again, and a partial one goes on with the rest: 60 of 100
    // bytes written leaves 40.
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

}  // namespace

AnalyticsFile::~AnalyticsFile() { Close(); }

void AnalyticsFile::Append(std::string_view service, std::string_view event,
                           const nlohmann::ordered_json& details) {
  using Json = nlohmann::ordered_json;
  if (gaveWay_) return;
  Json record = {{"time", DateTimeText(Application::LocalNow())}, {"service", service}, {"event", event}};
  if (!details.empty()) record["details"] = details;
  // Broken UTF-8 is replaced, where the default would throw. Line breaks inside strings are
  // escaped, so a record stays on one line.
  const std::string line = record.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";

  // At 262000 bytes a line of 200 would pass the cap of 262144, so Open makes room first.
  if (file_ < 0 || size_ + line.size() > kCapBytes) Open(line.size());
  if (file_ >= 0 && WriteAll(file_, line)) {
    size_ += line.size();
    return;
  }
  Close();
  if (!std::exchange(complained_, true)) Log::Error("The analytics file {} could not be written.", kName);
}

bool AnalyticsFile::GiveWay() {
  namespace fs = std::filesystem;
  // Closed first, because a removed file keeps its space on the disk while it is open.
  Close();
  bool freed = false;
  for (const char* name : {kOldName, kName}) {
    std::error_code error;
    const fs::path path = Files::Reach(Application::DataFolder() / name);
    // symlink_status looks at a link itself, so a link is left alone. An empty file frees nothing
    // and does not count.
    freed |= fs::is_regular_file(fs::symlink_status(path, error)) && fs::file_size(path, error) > 0 &&
             fs::remove(path, error);
  }
  if (!std::exchange(gaveWay_, true))
    Log::Warning("The disk is full, so the analytics files give way to the save.");
  return freed;
}

void AnalyticsFile::Open(uintmax_t roomNeeded) {
  namespace fs = std::filesystem;
  const fs::path folder = Files::Reach(Application::DataFolder());
  Close();

  // Whatever goes wrong here shows as a failed write.
  std::error_code error;
  fs::create_directories(folder, error);
  if (!OpenAsItIs() || size_ + roomNeeded <= kCapBytes) return;
  Close();
  // Takes the place of an older file of that name. If it fails, file_ stays closed and Append
  // reports it.
  fs::rename(folder / kName, folder / kOldName, error);
  if (!error) OpenAsItIs();
}

bool AnalyticsFile::OpenAsItIs() {
  const auto path = Files::Reach(Application::DataFolder() / kName);
  // Not blocking: a named pipe in its place would otherwise hold the game until someone reads it.
  file_ = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  struct stat about {};
  // Asking the open descriptor, not the path, makes sure that the file checked is the one written
  // to.
  if (file_ >= 0 && fstat(file_, &about) == 0 && S_ISREG(about.st_mode)) {
    size_ = about.st_size;
    return true;
  }
  Close();
  return false;
}

void AnalyticsFile::Close() {
  if (file_ >= 0) close(file_);
  file_ = -1;
}

}  // namespace local
