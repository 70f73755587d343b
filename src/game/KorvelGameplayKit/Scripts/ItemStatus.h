// The lock on a level or a weapon, and how it is kept in the preferences.
#pragma once

#include <string_view>

namespace Korvel {

enum class ItemStatus { LOCKED, UNLOCKED };

/// What a saved state says: anything but "UNLOCKED", in any case, reads as locked.
ItemStatus ReadItemStatus(std::string_view saved);
ItemStatus LoadItemStatus(std::string_view key);
void SaveItemStatus(std::string_view key, ItemStatus status);

}  // namespace Korvel
