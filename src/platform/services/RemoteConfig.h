// Values that the makers can change without shipping the game again.
//
// A fetch brings the server's values, and activating makes them the ones that are read, in later runs
// too. A key that has no activated value reads as its default. Every callback comes on the main thread.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/application/DateTime.h"
#include "platform/core/Event.h"

class RemoteConfig {
 public:
  using Value = std::variant<std::string, double, bool>;
  using Values = std::map<std::string, Value>;

  enum class FetchStatus { Success, Failure, Pending };
  struct FetchInfo {
    FetchStatus lastFetchStatus = FetchStatus::Pending;
    DateTime fetchTime{};
  };

  /// News from the server while the game runs.
  struct Update {
    std::vector<std::string> keys;
    std::optional<std::string> error;
  };

  virtual ~RemoteConfig() = default;

  virtual void SetDefaults(Values defaults) = 0;
  /// Values fetched less than `cacheExpiration` ago are good enough. `finished` is false for a fetch that
  /// was given up; how a finished one went is in `Info`.
  virtual void Fetch(std::chrono::seconds cacheExpiration, std::function<void(bool finished)> ended) = 0;
  virtual FetchInfo Info() const = 0;
  virtual void Activate(std::function<void()> ended) = 0;

  virtual std::string GetString(const std::string& key) const = 0;
  virtual double GetNumber(const std::string& key) const = 0;
  virtual bool GetBool(const std::string& key) const = 0;

  Event<const Update&> updated;
};
