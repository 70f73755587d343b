// A set of named faders. A source that is routed through one is as much louder or quieter as it says.
#pragma once

#include <map>
#include <string>
#include <string_view>

class AudioMixer {
 public:
  /// This level and anything below it is silence.
  static constexpr float kSilentDecibels = -80;

  void SetDecibels(std::string_view parameter, float decibels);
  /// 0 for a fader that was never set.
  float Decibels(std::string_view parameter) const;
  /// The same as a factor.
  float Gain(std::string_view parameter) const;

 private:
  std::map<std::string, float, std::less<>> decibels_;
};
