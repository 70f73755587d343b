/*
 * Serves settings from one file and keeps the activated ones in another. Values move in two steps:
 * `Fetch` reads the server's file into `fetched_`, and `Activate` copies that to `active_`, where
 * the getters look before the defaults. The first fetch that is not abandoned also starts a chain
 * of timed looks at the server's file. Those looks only raise `updated`; new values still need a
 * fetch and an activation.
 */
#include "backends/local/LocalRemoteConfig.h"

#include <sys/stat.h>

#include <set>
#include <utility>

#include "backends/local/Conditions.h"
#include "backends/local/JsonFile.h"
#include "platform/application/Application.h"
#include "platform/application/Files.h"
#include "platform/services/MainQueue.h"

namespace local {
namespace {

using Values = RemoteConfig::Values;

constexpr float kSecondsBetweenLooks = 5;

// Nothing comes back when the file cannot be read, which callers keep apart from an empty set. A
// JSON null matches none of the kinds below, so its key is left out.
std::optional<Values> ReadValues(std::string_view file) {
  const auto object = ReadJsonFile(file);
  if (!object) return std::nullopt;
  Values values;
  for (const auto& [key, value] : object->items()) {
    if (value.is_boolean()) values[key] = value.get<bool>();
    if (value.is_number()) values[key] = value.get<double>();
    if (value.is_string()) values[key] = value.get<std::string>();
    // A JSON value may be written as it is, without quoting it into a text.
    if (value.is_structured()) values[key] = value.dump();
  }
  return values;
}

void WriteValues(std::string_view file, const Values& values) {
  auto object = nlohmann::json::object();
  for (const auto& entry : values) {
    // Objects and arrays were turned into text on reading, so they are written as strings and read
    // back as the same text.
    std::visit([&](const auto& value) { object[entry.first] = value; }, entry.second);
  }
  WriteJsonFile(file, object);
}

/// Which file is there, how large, and when it last changed; all zero when there is none.
std::array<int64_t, 4> StampOf(std::string_view file) {
  struct stat about {};
  const auto path = Files::Reach(Application::DataFolder() / file);
  if (stat(path.c_str(), &about) != 0) return {};
  const auto nanoseconds = [](const timespec& time) { return time.tv_sec * 1'000'000'000 + time.tv_nsec; };
  // The change time and file number also show a replacement that has the old size and modification
  // time.
  return {static_cast<int64_t>(about.st_ino), about.st_size, nanoseconds(about.st_mtim),
          nanoseconds(about.st_ctim)};
}

std::vector<std::string> ChangedKeys(const Values& before, const Values& after) {
  std::set<std::string> keys;
  // Compared both ways to catch removed and added keys. From {a: 1, b: 2} to {b: 3, c: 4} the
  // first pass finds a and b, the second b and c; the set gives a, b, c.
  for (const auto& [from, to] : {std::pair{&before, &after}, std::pair{&after, &before}}) {
    for (const auto& [key, value] : *from) {
      if (!to->contains(key) || to->at(key) != value) keys.insert(key);
    }
  }
  return {keys.begin(), keys.end()};
}

}  // namespace

LocalRemoteConfig::LocalRemoteConfig() : active_(ReadValues(kActiveFile).value_or(Values{})) {}

void LocalRemoteConfig::Fetch(std::chrono::seconds /*cacheExpiration*/, std::function<void(bool)> ended) {
  info_.lastFetchStatus = FetchStatus::Pending;
  Conditions::Run(Step::Fetch, [this, ended](Outcome outcome) {
    // An abandoned fetch leaves the status pending and the earlier fetched values in place.
    if (outcome == Outcome::Abandon) return ended(false);
    // A failure also drops values fetched earlier but not activated, so a later `Activate` changes
    // nothing. It still ends with true; the failure shows in the status.
    fetched_ = outcome == Outcome::Succeed ? ReadValues(kServerFile) : std::nullopt;
    info_.lastFetchStatus = fetched_ ? FetchStatus::Success : FetchStatus::Failure;
    if (fetched_) info_.fetchTime = Application::LocalNow();
    // Each chain of looks renews itself, so a second start would raise every update twice.
    if (!std::exchange(watching_, true)) {
      const Stamp stamp = StampOf(kServerFile);
      WatchServer(ReadValues(kServerFile), stamp);
    }
    ended(true);
  });
}

void LocalRemoteConfig::Activate(std::function<void()> ended) {
  Conditions::Run(Step::Activate, [this, ended](Outcome outcome) {
    // The file is written only when the values differ, but `ended` is called either way.
    if (outcome == Outcome::Succeed && fetched_ && *fetched_ != active_) {
      active_ = *fetched_;
      WriteValues(kActiveFile, active_);
    }
    ended();
  });
}

void LocalRemoteConfig::WatchServer(std::optional<Values> lastSeen, Stamp lastStamp) {
  MainQueue::PostAfter(kSecondsBetweenLooks, [this, lastSeen = std::move(lastSeen), lastStamp] {
    // Taken before the file is read, so that a change made while it is read shows next time.
    const Stamp stamp = StampOf(kServerFile);
    if (stamp == lastStamp) return WatchServer(lastSeen, stamp);
    const auto now = ReadValues(kServerFile);
    if (now != lastSeen) {
      // A file that turns unreadable raises one error. When it can be read again it is compared
      // with an empty set, so all its keys count as changed, even those with their old values.
      updated.Raise(now ? Update{.keys = ChangedKeys(lastSeen.value_or(Values{}), *now)}
                        : Update{.error = "UnreadableValues"});
    }
    WatchServer(now, stamp);
  });
}

}  // namespace local
