// The managers that stand between the game and the outside services, with their assets and overlays.
#pragma once

class SceneObject;

namespace content {

/// Adds under `keptRoot`: `GAManager`, `SocialManager` with the app's settings, `ShareManager`, the remote
/// values with the connectivity overlay and the update prompt, `AdNetworks` with `ShowAdOnStart`, and the
/// two promotion managers. The promotion screen's ready control calls `UIManager::ShowIntroCutscene`.
void AddServices(SceneObject& keptRoot);

/// Registers "AdsExample", a scene with a button for every ad format, placement and timer.
void RegisterAdsExample();

}  // namespace content
