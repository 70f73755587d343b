#include "platform/prefs/SaveFile.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/application/Files.h"
#include "platform/core/Log.h"
#include "platform/prefs/SavedValues.h"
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

/// What became of one file that was in the way, for the log.
std::string Fate(const fs::path& path, std::string_view state, const SetAsideResult* result) {
  if (!result) return fmt::format("{} {} and stays where it is for now", path.string(), state);
  if (result->error) {
    return fmt::format(
        "{} {} and could not be set aside ({}), so it stays where it is and is not written over",
        path.string(), state, result->error.message());
  }
  return fmt::format("{} {} and is set aside as {}", path.string(), state, result->now.string());
}

}  // namespace

SaveFile::SaveFile(const fs::path& folder) : file_(folder / kName), copy_(folder / kCopyName) {}

nlohmann::json SaveFile::Load(const Prefs::ProgressTest& holdsProgress) {
  const auto hasProgress = [&](const std::optional<nlohmann::json>& values) {
    if (!values) return false;
    return holdsProgress ? holdsProgress(SavedValues(*values)) : !values->empty();
  };
  auto values = ReadValues(file_);
  auto copied = ReadValues(copy_);
  const bool fileHasProgress = hasProgress(values);
  const bool copyHasProgress = hasProgress(copied);

  // The file is written first, so it is the newer of the two; but it never wins over a copy that holds
  // progress when it holds none itself, whatever wrote it.
  const bool useFile = values && (fileHasProgress || !copyHasProgress);
  const bool useCopy = !useFile && copied;
  // The game writes the file and the copy alike, so a readable copy that shares a value with the file is
  // only an older save of ours, and may be written over. Any other copy is set aside.
  const bool copyIsOurs =
      useFile && copied && (copied->empty() || std::ranges::any_of(values->items(), [&](const auto& entry) {
                              return copied->contains(entry.key());
                            }));

  const bool hadFile = Exists(file_);
  std::vector<std::string_view> states;
  if (!useFile && hadFile) {
    damaged_.push_back(file_);
    states.push_back(values ? "holds none of the saved progress" : "is damaged");
  }
  if (!useCopy && !copyIsOurs && Exists(copy_)) {
    damaged_.push_back(copy_);
    states.push_back(copied ? "has nothing in common with the save" : "is damaged");
  }
  const bool usedHasProgress = useFile ? fileHasProgress : copyHasProgress;
  nlohmann::json used = useFile   ? std::move(*values)
                        : useCopy ? std::move(*copied)
                                  : nlohmann::json::object();
  if (damaged_.empty() && (hadFile || !useCopy)) return used;

  // Should this fail, saving tries it again first.
  const std::vector<fs::path> inTheWay = damaged_;
  std::vector<SetAsideResult> put;
  SetDamagedAside(&put);
  std::string fates = hadFile ? "" : fmt::format("{} is missing", file_.string());
  for (size_t i = 0; i < inTheWay.size(); ++i) {
    fates += (fates.empty() ? "" : "; ") + Fate(inTheWay[i], states[i], i < put.size() ? &put[i] : nullptr);
  }
  Log::Warning("{}; {}.", fates,
               useCopy   ? "the last good copy is used"
               : useFile ? "the save is used"
                         : "there is no good copy, so the game starts afresh");
  // The player has to hear of it when what the game goes on with has none of their progress.
  if (!usedHasProgress) {
    // Those that were not reached are still where they were.
    for (size_t i = 0; i < inTheWay.size(); ++i)
      lostSaves_.push_back(i < put.size() ? put[i].now : inTheWay[i]);
  }
  return used;
}

std::error_code SaveFile::Save(const nlohmann::json& values) {
  if (const auto error = SetDamagedAside()) return error;
  const std::string text = values.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
  // A save that a start could not read back is never written, so once it has grown so far it stays so.
  tooLarge_ = text.size() > Files::kLargestRead;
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
