/*
 * Keeps a level's lock in step with the preferences, where displayName is the key, and fills in
 * random hunt data drawn from the caller's Rng.
 */
#include "game/KorvelGameplayKit/Scripts/Level.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/prefs/Prefs.h"

namespace Korvel {
namespace {

constexpr float kAttackerChance = 0.3f;

bool DrawShotGoal(Rng& random) {
  // The bar is drawn too: a roll below 0.1 always passes, and one above 0.35 never does.
  const float roll = random.Value();
  return roll < random.Range(0.1f, 0.35f);
}

}  // namespace

void Level::CheckStatus() { levelstatus = isFree ? ItemStatus::UNLOCKED : LoadItemStatus(displayName); }

void Level::UpdateLevelStatus(ItemStatus newStatus) {
  levelstatus = newStatus;
  SaveItemStatus(displayName, newStatus);
  Log::Info("{} status saved to: {}", displayName, Prefs::GetString(displayName));
}

void Level::RandomizeData(bool lungOrHeadShot, bool advanceAI, Rng& random) {
  const int animals = random.Range(8, 16);
  totalAnimalsToHunt = animals;
  // Small hunts pay more per animal: 10 animals give 150, but 11 give 110.
  reward = animals * (animals <= 10 ? 15 : 10);
  isTimeRestricted = true;
  restrictionTime = random.Range(36, 60) * 5.0f;
  aiAdjustable = advanceAI && random.Value() < kAttackerChance;
  lungsshotLevel = lungOrHeadShot && DrawShotGoal(random);
  headshotlevel = lungOrHeadShot && DrawShotGoal(random);
  // Rounding up keeps the goal at 1 or more: 0.12 of 8 animals is 0.96, which becomes 1.
  lungshotCount = static_cast<int>(std::ceil(random.Range(0.12f, 0.25f) * animals));
  headshotCount = static_cast<int>(std::ceil(random.Range(0.12f, 0.35f) * animals));
}

}  // namespace Korvel
