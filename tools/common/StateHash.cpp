/*
 * Folds the game's state into one 64-bit number. Every overload of Add ends in the uint64_t one,
 * which mixes the new bits into value_, so the order of the calls counts as much as the values.
 * Two fingerprints are comparable only after the same sequence of AddFrame and AddProgress.
 */
#include "tools/common/StateHash.h"

#include <bit>
#include <functional>

#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "platform/animation/Armature.h"
#include "platform/prefs/Prefs.h"
#include "platform/time/Time.h"

using namespace Korvel;

void StateHash::AddFrame() {
  // Draws from a temporary, so the game's own stream does not move on.
  Add(Rng(Random::Stream()).Next());
  Add(Time::Now());
  const auto hub = GameplayManager::Instance();
  if (!hub) return;
  for (const auto& animal : hub->spawnedEnemies) {
    if (animal) AddTree(*animal);
  }
  if (hub->instancedPlayer) AddTree(*hub->instancedPlayer);
}

void StateHash::AddProgress() {
  const auto hub = GameplayManager::Instance();
  for (const int counter : {hub->totalCoins, hub->totalBirdsKill, hub->weaponIndex, hub->CurrentLevelNo,
                            hub->CurrentLevelBirdsKilled(), hub->currentLevelBirdsToKill,
                            hub->GetHeadshotCount(), hub->GetLungshotCount(), hub->EnemyFararCount,
                            hub->alertedEnemies, static_cast<int>(hub->spawnedEnemies.size())}) {
    // Without the cast, an int would convert to uint64_t and to double equally well, and the call
    // would be ambiguous.
    Add(static_cast<uint64_t>(counter));
  }
  Add(hub->levelPlayTime);
  // A value is read in every type, as the preferences do not say which one it was saved in.
  for (const std::string& key : Prefs::Keys()) {
    Add(key);
    Add(static_cast<uint64_t>(Prefs::GetInt(key)));
    Add(Prefs::GetFloat(key));
    Add(Prefs::GetString(key));
  }
}

// With XOR alone, two equal values would cancel out and a change of order would go unseen.
void StateHash::Add(uint64_t bits) { value_ = Rng(value_ ^ bits).Next(); }

void StateHash::Add(double number) { Add(std::bit_cast<uint64_t>(number)); }

void StateHash::Add(std::string_view text) {
  // std::hash may differ between standard libraries, so compare only fingerprints made with the
  // same one.
  Add(static_cast<uint64_t>(std::hash<std::string_view>{}(text)));
}

void StateHash::Add(const Pose& pose) {
  for (const float number :
       {pose.position.x, pose.position.y, pose.position.z, pose.rotation.x, pose.rotation.y, pose.rotation.z,
        pose.rotation.w, pose.scale.x, pose.scale.y, pose.scale.z}) {
    Add(number);
  }
}

// The poses are local, so a moved parent changes its own entry but not its children's. Inactive
// objects are taken in too.
void StateHash::AddTree(const SceneObject& object) {
  Add(object.LocalPose());
  Add(static_cast<uint64_t>(object.IsActiveSelf()));
  if (const auto armature = object.Get<Armature>()) {
    for (const Pose& bone : armature->LocalPoses()) Add(bone);
  }
  for (int child = 0; child < object.ChildCount(); ++child) AddTree(object.Child(child));
}
