#include "platform/prefs/SaveFile.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "platform/application/Files.h"
#include "platform/core/Log.h"
#include "platform/prefs/SetAside.h"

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

}  // namespace

SaveFile::SaveFile(const fs::path& folder) : file_(folder / "prefs.json"), copy_(folder / "prefs.json.bak") {}

nlohmann::json SaveFile::Load() {
  if (auto values = ReadValues(file_)) return std::move(*values);

  const bool hadFile = Exists(file_);
  auto copied = ReadValues(copy_);
  if (hadFile) damaged_.push_back(file_);
  if (!copied && Exists(copy_)) damaged_.push_back(copy_);
  if (!copied && damaged_.empty()) return nlohmann::json::object();

  // Should this fail, saving tries it again first.
  SetAsideResult firstPut;
  SetDamagedAside(&firstPut);
  const std::string fate = !hadFile ? "missing"
                           : firstPut.error
                               ? fmt::format(
                                     "damaged and could not be set aside ({}), so it stays where it "
                                     "is and is not written over",
                                     firstPut.error.message())
                               : fmt::format("damaged and is set aside as {}", firstPut.now.string());
  Log::Warning("{} is {}; {}.", file_.string(), fate,
               copied ? "the last good copy is used" : "there is no good copy, so the game starts afresh");
  if (!copied) lostSave_ = firstPut.now;
  return copied.value_or(nlohmann::json::object());
}

std::error_code SaveFile::Save(const nlohmann::json& values) {
  if (const auto error = SetDamagedAside()) return error;
  const std::string text = values.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
  if (const auto error = Files::Write(file_, text)) return error;
  return Files::Write(copy_, text);
}

std::error_code SaveFile::SetDamagedAside(SetAsideResult* firstPut) {
  for (; !damaged_.empty(); damaged_.erase(damaged_.begin())) {
    const auto result = SetAside(damaged_.front());
    if (firstPut) *std::exchange(firstPut, nullptr) = result;
    if (result.error) return result.error;
  }
  return {};
}
