// The day's wait between claiming the free coins and their return. Every instance shares one state.
#pragma once

#include <string_view>

#include "platform/application/DateTime.h"
#include "platform/core/ClassWide.h"
#include "platform/scene/Component.h"

class TimeManager : public Component {
 public:
  static constexpr std::string_view NEXT_TIME_ENERGY_RESET = "NEXT_TIME_ENERGY_RESET";

  /// The reset was due when this run began, so a claim may replace the saved time.
  static inline ClassWide<bool> canSetUsedTime{false};
  /// The time left is counting down. It is only for show: the saved time decides.
  static inline ClassWide<bool> updateTime{false};
  static inline ClassWide<float> hours{0}, minutes{0}, seconds{0};

  /// Whether the saved time has come, or cannot be read. Also works out the time left.
  static bool IsTimePassedToResetEnergyBars();
  /// Saves the reset that follows a claim at `dateTime`, unless one is already being waited for.
  static void SaveFirstEnergyUsedTime(DateTime dateTime);
  static void UpdateTime();

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;
};
