#include "platform/application/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace Files {
namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code WriteAndSync(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return LastError();
    if (written > 0) bytes.remove_prefix(written);
  }
  return fsync(file) == 0 ? std::error_code() : LastError();
}

}  // namespace

std::optional<std::string> Read(const std::filesystem::path& path) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return std::nullopt;
  std::string bytes;
  std::array<char, 1 << 14> block;
  ssize_t count;
  while ((count = read(file, block.data(), block.size())) > 0) bytes.append(block.data(), count);
  close(file);
  if (count < 0) return std::nullopt;
  return bytes;
}

std::error_code Write(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code error;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
  if (error) return error;

  const std::string temporary = path.string() + ".tmp";
  const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (file < 0) return LastError();
  error = WriteAndSync(file, bytes);
  if (close(file) != 0 && !error) error = LastError();
  if (!error) std::filesystem::rename(temporary, path, error);
  if (error) unlink(temporary.c_str());
  return error;
}

}  // namespace Files
