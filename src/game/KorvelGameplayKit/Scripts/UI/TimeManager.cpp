/*
 * Keeps a reset time in the preferences and a shared countdown for display. The first frame
 * compares the saved time with the local clock, which sets the countdown and the flag that lets a
 * later claim overwrite the save. Each frame then runs the countdown while it is switched on.
 */
#include "game/KorvelGameplayKit/Scripts/UI/TimeManager.h"

#include "platform/application/Application.h"
#include "platform/core/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/time/Time.h"

namespace {

constexpr std::chrono::hours kCoolDown{24};
constexpr float kLastOfSixty = 59;

}  // namespace

void TimeManager::OnFirstFrame() { *canSetUsedTime = IsTimePassedToResetEnergyBars(); }

void TimeManager::OnFrame() {
  if (*updateTime) UpdateTime();
}

bool TimeManager::IsTimePassedToResetEnergyBars() {
  if (!Prefs::Has(NEXT_TIME_ENERGY_RESET)) return false;
  const DateTime now = Application::LocalNow();
  const DateTime reset = ParseDateTime(Prefs::GetString(NEXT_TIME_ENERGY_RESET)).value_or(now);
  const bool due = now >= reset;
  if (due) Log::Info("Reward energies to user");

  // The remainder of a day keeps the hours within 0 to 23, so a reset 25 hours away shows as 1
  // hour.
  const std::chrono::hh_mm_ss left(due ? std::chrono::seconds(0) : (reset - now) % std::chrono::days(1));
  *hours = static_cast<float>(left.hours().count());
  *minutes = static_cast<float>(left.minutes().count());
  *seconds = static_cast<float>(left.seconds().count());
  *updateTime = !due;
  return due;
}

void TimeManager::SaveFirstEnergyUsedTime(DateTime dateTime) {
  // Without this, each further claim would move the reset to 24 hours after that claim.
  if (Prefs::Has(NEXT_TIME_ENERGY_RESET) && !*canSetUsedTime) return;
  Prefs::SetString(NEXT_TIME_ENERGY_RESET, DateTimeText(dateTime + kCoolDown));
}

void TimeManager::UpdateTime() {
  *seconds -= Time::Delta();
  if (*seconds <= 0) {
    *seconds = kLastOfSixty;
    --*minutes;
  }
  if (*minutes <= 0) {
    *minutes = kLastOfSixty;
    --*hours;
  }
  *hours = std::max(*hours, 0.0f);
}
