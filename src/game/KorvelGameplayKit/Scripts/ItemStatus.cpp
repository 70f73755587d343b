#include "game/KorvelGameplayKit/Scripts/ItemStatus.h"

#include "platform/core/Strings.h"
#include "platform/prefs/Prefs.h"

namespace Korvel {

ItemStatus LoadItemStatus(std::string_view key) {
  return EqualsIgnoreCase(Prefs::GetString(key), "UNLOCKED") ? ItemStatus::UNLOCKED : ItemStatus::LOCKED;
}

void SaveItemStatus(std::string_view key, ItemStatus status) {
  Prefs::SetString(key, status == ItemStatus::UNLOCKED ? "UNLOCKED" : "LOCKED");
}

}  // namespace Korvel
