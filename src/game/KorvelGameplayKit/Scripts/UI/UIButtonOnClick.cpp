#include "game/KorvelGameplayKit/Scripts/UI/UIButtonOnClick.h"

#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "game/KorvelGameplayKit/Scripts/Names.h"
#include "game/KorvelGameplayKit/Scripts/UI/UIManager.h"
#include "platform/ui/Image.h"

namespace Korvel {

void UIButtonOnClick::OnCreate() {
  image = Object().Get<Image>();
  image->color = normalColor;
}

void UIButtonOnClick::OnPointerDown(const PointerEvent&) {
  image->color = pressedColor;
  if (changeState && actionType == ButtonActionType::ONDOWN && !actionPerformed) {
    PerformAction();
    actionPerformed = true;
  }
}

void UIButtonOnClick::OnPointerUp(const PointerEvent&) {
  image->color = normalColor;
  if (changeState) actionPerformed = false;
}

void UIButtonOnClick::OnPointerClick(const PointerEvent&) {
  UIManager::Instance()->PlayButtonClick();
  if (changeState && actionType == ButtonActionType::CLICKED) PerformAction();
  actionEvent.Raise();
}

void UIButtonOnClick::PerformAction() {
  const auto ui = UIManager::Instance();
  // Both loads name the one main-menu scene: the first by its name, the second through the hub's field,
  // which the first scene fills with that same name.
  if (canSwitchScene) ui->LoadScene(kMainMenuScene);
  ui->UpdateUI(triggerUI);
  if (triggerUI == UIState::MAIN_MENU && !ui->IsMainmenuSceneLoaded()) {
    ui->LoadScene(GameplayManager::Instance()->mainmenuSceneName);
  }
}

}  // namespace Korvel
