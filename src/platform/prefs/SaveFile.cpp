#include "platform/prefs/SaveFile.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "platform/application/Files.h"
#include "platform/core/Log.h"

namespace fs = std::filesystem;

namespace {

bool Exists(const fs::path& path) {
  std::error_code unknown;
  return fs::exists(path, unknown);
}

std::optional<nlohmann::json> ReadValues(const fs::path& path) {
  auto values = nlohmann::json::parse(Files::Read(path).value_or(""), nullptr, /*allow_exceptions=*/false);
  if (!values.is_object()) return std::nullopt;
  for (auto& value : values) {
    if (value.is_structured()) value = nullptr;
  }
  return values;
}

fs::path UnusedNameBeside(const fs::path& path) {
  for (int number = 1;; ++number) {
    fs::path name = fmt::format("{}.damaged-{}", path.string(), number);
    if (!Exists(name)) return name;
  }
}

}  // namespace

SaveFile::SaveFile(const fs::path& folder) : file_(folder / "prefs.json"), copy_(folder / "prefs.json.bak") {}

nlohmann::json SaveFile::Load() {
  if (auto values = ReadValues(file_)) return std::move(*values);

  const bool hadFile = Exists(file_);
  auto copied = ReadValues(copy_);
  if (hadFile) damaged_.push_back(file_);
  if (!copied && Exists(copy_)) damaged_.push_back(copy_);
  if (copied || !damaged_.empty()) {
    Log::Warning("{} is {}; {}.", file_.string(), hadFile ? "damaged and is set aside" : "missing",
                 copied ? "the last good copy is used" : "there is no good copy, so the game starts afresh");
  }
  // Should this fail, saving tries it again first.
  SetDamagedAside();
  return copied.value_or(nlohmann::json::object());
}

std::error_code SaveFile::Save(const nlohmann::json& values) {
  if (const auto error = SetDamagedAside()) return error;
  const std::string text = values.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
  if (const auto error = Files::Write(file_, text)) return error;
  return Files::Write(copy_, text);
}

std::error_code SaveFile::SetDamagedAside() {
  for (; !damaged_.empty(); damaged_.pop_back()) {
    std::error_code error;
    if (Exists(damaged_.back())) fs::rename(damaged_.back(), UnusedNameBeside(damaged_.back()), error);
    if (error) return error;
  }
  return {};
}
