/*
 * Runs the subclass's Init and then its UpdateUI every time the screen is enabled, not just once.
 */
#include "game/KorvelGameplayKit/Scripts/UI/UIContainer.h"

#include "game/KorvelGameplayKit/Scripts/UI/UIItem.h"

namespace Korvel {

void UIContainer::OnCreate() {
  if (!interactiveItem) interactiveItem = Object().GetInChildren<UIItem>();
}

void UIContainer::OnEnable() {
  Init();
  UpdateUI();
}

}  // namespace Korvel
