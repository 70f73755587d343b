/*
 * Turns a lock state into the preference string "UNLOCKED" or "LOCKED" and back, so that
 * LoadItemStatus finds under a key what SaveItemStatus wrote there.
 */
#include "game/KorvelGameplayKit/Scripts/ItemStatus.h"

#include "platform/core/Strings.h"
#include "platform/prefs/Prefs.h"

namespace Korvel {

ItemStatus ReadItemStatus(std::string_view saved) {
  return EqualsIgnoreCase(saved, "UNLOCKED") ? ItemStatus::UNLOCKED : ItemStatus::LOCKED;
}

ItemStatus LoadItemStatus(std::string_view key) { return ReadItemStatus(Prefs::GetString(key)); }

void SaveItemStatus(std::string_view key, ItemStatus status) {
  Prefs::SetString(key, status == ItemStatus::UNLOCKED ? "UNLOCKED" : "LOCKED");
}

}  // namespace Korvel
