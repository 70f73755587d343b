// The screens between hunts. Each builder adds its roots and fills in the fields of `ui` that are named
// beside it. They are listed in drawing order.
#pragma once

class SceneObject;
namespace Korvel {
class GameplayManager;
class UIManager;
}  // namespace Korvel

namespace content {

/// `storeUI`, `storeUIScript` and `storeCanvas`. Its showroom is a 3D set, which a canvas would scale with
/// the screen, so the store stands beside the main canvas and has its own, drawn under it.
void BuildStore(SceneObject& keptRoot, Korvel::UIManager& ui, const Korvel::GameplayManager& hub);
/// `mainMenuUI`, `totalBirdsKilledText` and `mainmenuTutorial`.
void BuildMainMenu(SceneObject& canvas, Korvel::UIManager& ui);
/// `freeADSManagement` and `coinsContainer`.
void BuildFreeCoins(SceneObject& canvas, Korvel::UIManager& ui);
/// `levelSelectionUI`.
void BuildLevelSelection(SceneObject& canvas, Korvel::UIManager& ui, const Korvel::GameplayManager& hub);
/// `weaponLaalchUI`, `XAdsForPermanentGunPopup`, `inAppPopupUI` and `achievementWeaponPopup`.
void BuildWeaponOffers(SceneObject& canvas, Korvel::UIManager& ui, const Korvel::GameplayManager& hub);
/// `exitUI`, `rateUsUI`, `lowWeaponUI` (which the level list shares), `noPlayGamesUI`, `adNotAvailableUI` and
/// `achievementCoinsUI`.
void BuildPopups(SceneObject& canvas, Korvel::UIManager& ui, const Korvel::GameplayManager& hub);

}  // namespace content
