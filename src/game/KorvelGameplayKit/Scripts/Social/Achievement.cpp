/*
 * Keeps two independent marks for an achievement in the preferences: weapon granted and kill total
 * reported. A mark is set only when its text is exactly "true".
 */
#include "game/KorvelGameplayKit/Scripts/Social/Achievement.h"

#include "platform/prefs/Prefs.h"

namespace Korvel {
namespace {

// Saved keys start with these, so changing either would lose players' marks.
constexpr const char* kWeaponKeyPrefix = "Achievement_";
constexpr const char* kReportedKeyPrefix = "AchievementReported_";

}  // namespace

void Achievement::UnlockAchievementWeapon() const { Prefs::SetString(kWeaponKeyPrefix + name, "true"); }

bool Achievement::IsAchievementWeaponUnlocked() const {
  return Prefs::GetString(kWeaponKeyPrefix + name) == "true";
}

void Achievement::MarkReported() const { Prefs::SetString(kReportedKeyPrefix + name, "true"); }

bool Achievement::WasReported() const { return Prefs::GetString(kReportedKeyPrefix + name) == "true"; }

}  // namespace Korvel
