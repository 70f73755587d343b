// A value that can be changed remotely: its key, its default, and what holds in this run.
//
// `FirebaseRemoteConfigManager` fills these assets in; everybody else only reads them, after the start event.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace KorvelRemoteAds {

template <class T>
class FirebaseRCBase {
 public:
  FirebaseRCBase(std::string name, std::string key, T value)
      : name_(std::move(name)), rcKey(std::move(key)), defaultValue(std::move(value)) {}

  /// Goes back to the default.
  void Init() {
    if (rcKey.empty()) return Log::Error("RemoteConfig: {}'s Key is null!)", name_);
    remoteValue = defaultValue;
  }

  /// A missing value leaves the current one.
  void SetValue(std::optional<T> newValue) {
    if (newValue) remoteValue = std::move(*newValue);
  }

  const std::string& GetKey() const { return rcKey; }
  const T& GetDefaultValue() const { return defaultValue; }
  const T& GetRemoteValue() const { return remoteValue; }
  std::vector<std::string> GetArrayValue(
      std::string_view seperator) const requires std::same_as<T, std::string> {
    return Split(remoteValue, seperator);
  }

 private:
  std::string name_;
  std::string rcKey;
  T defaultValue;
  T remoteValue{};
};

struct FirebaseRCBool : FirebaseRCBase<bool> {
  using FirebaseRCBase::FirebaseRCBase;
};
struct FirebaseRCNumber : FirebaseRCBase<double> {
  using FirebaseRCBase::FirebaseRCBase;
};
struct FirebaseRCString : FirebaseRCBase<std::string> {
  using FirebaseRCBase::FirebaseRCBase;
};
struct FirebaseRCJSON : FirebaseRCBase<std::string> {
  using FirebaseRCBase::FirebaseRCBase;
};

}  // namespace KorvelRemoteAds
