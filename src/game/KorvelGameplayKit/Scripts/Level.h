// One level of the catalogue: what it asks for, what it pays, and whether the player may enter it.
#pragma once

#include <memory>
#include <string>

#include "game/KorvelGameplayKit/Scripts/ItemStatus.h"
#include "platform/core/Random.h"
#include "platform/ui/Sprite.h"

namespace Korvel {

enum class RewardType { CURRENCY };

class Level {
 public:
  /// What the generator drew. In play the goal comes from the level's scene.
  int totalAnimalsToHunt = 0;
  bool isTimeRestricted = false;
  /// Seconds.
  float restrictionTime = 0;
  bool lungsshotLevel = false;
  int lungshotCount = 0;
  bool headshotlevel = false;
  int headshotCount = 0;
  /// Also the preference key of the lock.
  std::string displayName;
  Sprite displaySprite;
  bool isFree = false;
  ItemStatus levelstatus = ItemStatus::LOCKED;
  /// Whether the level list shows the reward. It is paid either way.
  bool hasReward = false;
  RewardType rewardType = RewardType::CURRENCY;
  int reward = 0;
  /// The level's animals may attack.
  bool aiAdjustable = false;

  /// Reloads the lock from the preferences.
  void CheckStatus();
  /// Trusts the state in memory: call `CheckStatus` first for the saved one.
  bool IsUnlocked() const { return levelstatus == ItemStatus::UNLOCKED; }
  void UpdateLevelStatus(ItemStatus newStatus);
  /// Head shots or lung shots are required, so the x-ray view is on offer.
  bool HasShotGoals() const { return headshotlevel || lungsshotLevel; }
  /// What analytics calls the level.
  std::string ToString() const { return displayName; }

  /// A designer's tool: fills the level with random goals.
  void RandomizeData(bool lungOrHeadShot, bool advanceAI, Rng& random = Random::Stream());
};

/// One entry of the hub's catalogue. Only `level` is read: the scene to load is in the hub's `levelNames`.
struct LevelSceneData {
  std::shared_ptr<Level> level;
  std::string sceneName;
  std::string scenePath;
};

}  // namespace Korvel
