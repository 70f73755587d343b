#include "platform/application/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <optional>
#include <vector>

namespace Files {
namespace {

/// Between a file's own name and the writer's process and count: `prefs.json.tmp-812-3`.
constexpr std::string_view kTemporaryMark = ".tmp-";

/// A name already taken is most likely another game's temporary file; a few more tries will do.
constexpr int kNamesToTry = 100;

std::error_code LastError() { return {errno, std::generic_category()}; }

/// The folder that `KeepTo` was given, and the path through its descriptor.
struct Kept {
  std::filesystem::path folder;
  std::filesystem::path through;
};
std::optional<Kept> kept;

/// The whole of a regular file, unless it grows beyond `largest` while we read it.
std::optional<std::string> ReadToEnd(int file, size_t largest) {
  std::string bytes;
  std::array<char, 1 << 14> block;
  while (true) {
    const ssize_t count = read(file, block.data(), block.size());
    if (count == 0) return bytes;
    if (count < 0 && errno == EINTR) continue;
    if (count < 0 || bytes.size() + count > largest) return std::nullopt;
    bytes.append(block.data(), count);
  }
}

std::error_code WriteAndSync(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return LastError();
    if (written > 0) bytes.remove_prefix(written);
  }
  return fsync(file) == 0 ? std::error_code() : LastError();
}

/// A new file beside `path`, under a name of its own: whatever was there before, a link above all, is
/// never opened, and two games writing the same file never write into one temporary.
int CreateTemporary(const std::filesystem::path& path, std::string& name) {
  static std::atomic<unsigned> made = 0;
  for (int tries = 0; tries < kNamesToTry; ++tries) {
    name = fmt::format("{}{}{}-{}", path.string(), kTemporaryMark, getpid(), made++);
    const int file = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (file >= 0 || errno != EEXIST) return file;
  }
  return -1;
}

/// Whether `name` is what `CreateTemporary` makes for one of `written`.
bool IsTemporaryName(const std::string& name, const std::vector<std::string>& written) {
  const size_t mark = name.rfind(kTemporaryMark);
  if (mark == std::string::npos || std::ranges::find(written, name.substr(0, mark)) == written.end()) {
    return false;
  }
  const std::string_view numbers = std::string_view(name).substr(mark + kTemporaryMark.size());
  const size_t dash = numbers.find('-');
  const auto allDigits = [](std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
  };
  return dash != std::string_view::npos && allDigits(numbers.substr(0, dash)) &&
         allDigits(numbers.substr(dash + 1));
}

}  // namespace

void KeepTo(const std::filesystem::path& folder, int descriptor) {
  // The system's own link to what a descriptor holds open, which follows the folder wherever it goes.
  const std::filesystem::path through = fmt::format("/proc/self/fd/{}", descriptor);
  struct stat held {
  }, named{};
  if (fstat(descriptor, &held) != 0 || stat(through.c_str(), &named) != 0 || held.st_ino != named.st_ino ||
      held.st_dev != named.st_dev) {
    return;
  }
  kept = Kept{folder.lexically_normal(), through};
}

void LetGo() { kept.reset(); }

std::filesystem::path Reach(const std::filesystem::path& path) {
  if (!kept || !path.is_absolute()) return path;
  const std::filesystem::path within = path.lexically_normal().lexically_relative(kept->folder);
  if (within.empty() || *within.begin() == "..") return path;
  return within == "." ? kept->through : kept->through / within;
}

std::optional<std::string> Read(const std::filesystem::path& named, size_t largest) {
  const std::filesystem::path path = Reach(named);
  // Opening a named pipe would otherwise wait for a writer that may never come.
  const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (file < 0) return std::nullopt;
  std::optional<std::string> bytes;
  struct stat about {};
  if (fstat(file, &about) == 0 && S_ISREG(about.st_mode) && static_cast<size_t>(about.st_size) <= largest) {
    bytes = ReadToEnd(file, largest);
  }
  close(file);
  return bytes;
}

std::error_code Write(const std::filesystem::path& named, std::string_view bytes) {
  const std::filesystem::path path = Reach(named);
  std::error_code error;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
  if (error) return error;

  std::string temporary;
  const int file = CreateTemporary(path, temporary);
  if (file < 0) return LastError();
  error = WriteAndSync(file, bytes);
  if (close(file) != 0 && !error) error = LastError();
  // Renaming replaces a link at `path` itself, never what it points to.
  if (!error) std::filesystem::rename(temporary, path, error);
  if (error) unlink(temporary.c_str());
  return error;
}

std::error_code WriteReadable(const std::filesystem::path& path, std::string_view bytes) {
  if (bytes.size() > kLargestRead) return std::make_error_code(std::errc::file_too_large);
  return Write(path, bytes);
}

void RemoveLeftoverTemporaries(const std::filesystem::path& folder, const std::vector<std::string>& names) {
  namespace fs = std::filesystem;
  std::error_code error;
  std::vector<fs::path> leftovers;
  // Not into the folders within: the data folder may be one that holds much else besides.
  for (fs::directory_iterator entry(Reach(folder), error), end; !error && entry != end;
       entry.increment(error)) {
    if (IsTemporaryName(entry->path().filename(), names)) leftovers.push_back(entry->path());
  }
  for (const fs::path& leftover : leftovers) fs::remove(leftover, error);
}

}  // namespace Files
