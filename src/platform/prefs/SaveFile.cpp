#include "platform/prefs/SaveFile.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/application/Files.h"
#include "platform/core/Log.h"
#include "platform/prefs/SetAside.h"

namespace fs = std::filesystem;

namespace {

bool Exists(const fs::path& path) {
  std::error_code unknown;
  return fs::exists(Files::Reach(path), unknown);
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

SaveFile::SaveFile(const fs::path& folder) : file_(folder / kName), copy_(folder / kCopyName) {}

nlohmann::json SaveFile::Load() {
  auto values = ReadValues(file_);
  auto copied = ReadValues(copy_);
  // The file and the copy are written alike, so a file that has no value in common with the copy is none
  // that the game wrote: taking it for a fresh start would write over the copy at the next save.
  const bool foreign =
      values && copied && !copied->empty() &&
      std::ranges::none_of(values->items(), [&](const auto& entry) { return copied->contains(entry.key()); });
  if (values && !foreign) return std::move(*values);

  const bool hadFile = Exists(file_);
  if (hadFile) damaged_.push_back(file_);
  if (!copied && Exists(copy_)) damaged_.push_back(copy_);
  if (!copied && damaged_.empty()) return nlohmann::json::object();

  // Should this fail, saving tries it again first.
  const std::vector<fs::path> inTheWay = damaged_;
  std::vector<SetAsideResult> put;
  SetDamagedAside(&put);
  const char* state = foreign ? "holds none of the saved values" : "is damaged";
  const std::string fate = !hadFile ? "is missing"
                           : put.front().error
                               ? fmt::format(
                                     "{} and could not be set aside ({}), so it stays where it "
                                     "is and is not written over",
                                     state, put.front().error.message())
                               : fmt::format("{} and is set aside as {}", state, put.front().now.string());
  Log::Warning("{} {}; {}.", file_.string(), fate,
               copied ? "the last good copy is used" : "there is no good copy, so the game starts afresh");
  if (!copied) {
    // Those that were not reached are still where they were.
    for (size_t i = 0; i < inTheWay.size(); ++i)
      lostSaves_.push_back(i < put.size() ? put[i].now : inTheWay[i]);
  }
  return copied.value_or(nlohmann::json::object());
}

std::error_code SaveFile::Save(const nlohmann::json& values) {
  if (const auto error = SetDamagedAside()) return error;
  const std::string text = values.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
  if (const auto error = Files::WriteReadable(file_, text)) return error;
  return Files::WriteReadable(copy_, text);
}

std::error_code SaveFile::SetDamagedAside(std::vector<SetAsideResult>* put) {
  for (; !damaged_.empty(); damaged_.erase(damaged_.begin())) {
    const auto result = SetAside(damaged_.front());
    if (put) put->push_back(result);
    if (result.error) return result.error;
  }
  return {};
}
