// The 150 levels: their entries in the hub's catalogue, and their scenes.
#pragma once

#include <string>

namespace Korvel {
class GameplayManager;
}

namespace content {

inline constexpr int kLevelCount = 150;

/// What the player sees of level `index`, counted from 0; also the key of its saved state.
std::string LevelName(int index);

/// Fills the hub's `levelSceneData`, `levelNames` and `totalPlayableScenes`.
void AddLevelCatalogue(Korvel::GameplayManager& hub);

/// Registers the scene of every level. A scene reads its goals from the hub's catalogue when it is built.
void RegisterLevelScenes();

}  // namespace content
