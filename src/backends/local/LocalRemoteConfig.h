// Remote values from a file: `remote-config.json` in the data folder stands in for the server.
//
// No file is a server without values; a garbled one is a failed fetch. A value of the wrong kind reads as
// its default. After a fetch the file is watched, and changes to it come as updates.
#pragma once

#include <array>
#include <cstdint>

#include "platform/services/RemoteConfig.h"

namespace local {

class LocalRemoteConfig : public RemoteConfig {
 public:
  static constexpr const char* kServerFile = "remote-config.json";
  /// The values last activated, which hold until the next activation, across runs too.
  static constexpr const char* kActiveFile = "remote-config-active.json";

  LocalRemoteConfig();

  void SetDefaults(Values defaults) override { defaults_ = std::move(defaults); }
  /// Reading a file is cheap, so nothing is ever cached.
  void Fetch(std::chrono::seconds cacheExpiration, std::function<void(bool finished)> ended) override;
  FetchInfo Info() const override { return info_; }
  void Activate(std::function<void()> ended) override;

  std::string GetString(const std::string& key) const override { return Get<std::string>(key); }
  double GetNumber(const std::string& key) const override { return Get<double>(key); }
  bool GetBool(const std::string& key) const override { return Get<bool>(key); }

 private:
  template <class T>
  T Get(const std::string& key) const {
    for (const Values* values : {&active_, &defaults_}) {
      const auto found = values->find(key);
      if (found != values->end() && std::holds_alternative<T>(found->second))
        return std::get<T>(found->second);
    }
    return {};
  }

  /// What the server's file looked like on the disk: it is only read again once that changes.
  using Stamp = std::array<int64_t, 4>;
  void WatchServer(std::optional<Values> lastSeen, Stamp lastStamp);

  Values defaults_;
  Values active_;
  std::optional<Values> fetched_;
  FetchInfo info_;
  bool watching_ = false;
};

}  // namespace local
