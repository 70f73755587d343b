#include "content/screens/PauseSwitch.h"

#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "platform/ui/Button.h"

namespace content {

bool PauseSwitch::CanPause() {
  const auto hub = Korvel::GameplayManager::Instance();
  return hub && hub->IsHuntOn();
}

void PauseSwitch::OnPointerClick(const PointerEvent& event) {
  // Asked at the click itself: the last kill may have been counted after the screen was drawn.
  if (CanPause()) UIButtonOnClick::OnPointerClick(event);
}

void PauseSwitch::OnFrame() {
  if (!button_) button_ = Object().Get<Button>();
  if (button_) button_->interactable = CanPause();
}

}  // namespace content
