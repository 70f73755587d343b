/*
 * Both looks go through one switch for the button and the optional lock and unlock objects, while
 * the tint is a separate step that the caller can decline.
 */
#include "game/KorvelGameplayKit/Scripts/UI/UIItem.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Korvel {
namespace {

constexpr float kLockedOpacity = 0.25f;

}  // namespace

void UIItem::LockMe(bool updateItemOpacity) {
  ShowLock(true);
  if (updateItemOpacity) UpdateItemsOpacity(kLockedOpacity);
}

void UIItem::UnLockMe(bool updateItemOpacity) {
  ShowLock(false);
  if (updateItemOpacity) UpdateItemsOpacity(1);
}

void UIItem::ShowLock(bool locked) {
  if (const auto button = Object().Get<Button>()) button->SetEnabled(!locked);
  if (lockUI) lockUI->SetActive(locked);
  if (unlockUI) unlockUI->SetActive(!locked);
}

void UIItem::UpdateItemsOpacity(float opacityValue) {
  // The tint replaces each colour with white at this alpha, so a coloured label loses its own hue.
  const Color tint = WithAlpha(kWhite, opacityValue);
  for (const auto& image : images) image->color = tint;
  for (const auto& label : texts) label->color = tint;
}

}  // namespace Korvel
