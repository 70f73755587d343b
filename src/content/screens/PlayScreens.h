// The screens around a hunt. Each builder adds its roots under `canvas` and fills in the fields of `ui` that
// are named beside it. They are listed in drawing order.
#pragma once

#include <optional>

#include "platform/ui/OffscreenIndicator.h"

class SceneObject;
namespace Korvel {
class UIManager;
}

namespace content {

/// The aim controls: scope overlay, crosshair and scope dial. Build it active, so that `InputControls` is
/// created before the screen manager first hides it.
void BuildAimControls(SceneObject& canvas, Korvel::UIManager& ui);
/// The glass of the scope overlay on the screen, while the overlay shows.
std::optional<OffscreenIndicator::Lens> ScopeGlass();
/// `touchInputRig`. It lies under the HUD, whose buttons win over the look pad.
void BuildTouchRig(SceneObject& canvas, Korvel::UIManager& ui);
/// `ingameUI`, `timerText`, `enemyCountText`, `levelNoText`, `playerHealthText`, `headshotCounterText`,
/// `lungshotCounterText`, `waveText`, `hitEffect`, `timeToDisable`, `xRayButton`, `offscreenIndicatorPrefab`
/// and `inGameTutorial`.
void BuildHud(SceneObject& canvas, Korvel::UIManager& ui);
/// `pausedUI`.
void BuildPauseScreen(SceneObject& canvas, Korvel::UIManager& ui);
/// `settingsUI`.
void BuildSettingsScreen(SceneObject& canvas, Korvel::UIManager& ui);
/// `beforeLevelCompleteUI`, `coinsEarnedText`, `currentLevelBirdsKilledText` and `levelcompletedUI`.
void BuildLevelEndScreens(SceneObject& canvas, Korvel::UIManager& ui);
/// `timeupFailUI`, `rewardTimeObjects`, `healthFailUI`, `headshotFailUI`, `lungshotFailUI`, `fararUI` and
/// `levelfailedUI`.
void BuildFailureScreens(SceneObject& canvas, Korvel::UIManager& ui);
/// `unLockWepaonPanal` and `unlockedWeaponSprite`.
void BuildWeaponGift(SceneObject& canvas, Korvel::UIManager& ui);
/// `loadingUI`, `loadingBar`, `loadingText`, `tipsText` and `loadingTips`. It goes over every screen and
/// popup.
void BuildLoadingScreen(SceneObject& canvas, Korvel::UIManager& ui);

}  // namespace content
