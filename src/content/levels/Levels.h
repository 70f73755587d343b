// The 150 levels: their entries in the hub's catalogue, and their scenes.
#pragma once

namespace Korvel {
class GameplayManager;
}

namespace content {

inline constexpr int kLevelCount = 150;

/// Fills the hub's `levelSceneData`, `levelNames` and `totalPlayableScenes`.
void AddLevelCatalogue(Korvel::GameplayManager& hub);

/// Registers the scene of every level. A scene reads its goals from the hub's catalogue when it is built.
void RegisterLevelScenes();

}  // namespace content
