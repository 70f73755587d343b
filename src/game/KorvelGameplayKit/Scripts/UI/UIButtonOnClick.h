// The menus' navigation button: it darkens under the finger, clicks, changes the screen and runs its calls.
#pragma once

#include <cstdint>

#include "game/KorvelGameplayKit/Scripts/UI/UIState.h"
#include "platform/core/Event.h"
#include "platform/ui/PointerHandler.h"

class Image;

namespace Korvel {

enum class ButtonActionType : int32_t { CLICKED, ONDOWN };

/// Goes on an object that has an `Image`.
class UIButtonOnClick : public PointerHandler {
 public:
  /// Without this the button only clicks and raises `actionEvent`.
  bool changeState = true;
  /// Also load the main menu's scene.
  bool canSwitchScene = false;
  UIState triggerUI = UIState::MAIN_MENU;
  ButtonActionType actionType = ButtonActionType::CLICKED;
  Color normalColor = kWhite;
  Color pressedColor = Rgb(0xcccccc);
  /// Raised by every click, after the screen has changed.
  Event<> actionEvent;

  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void PerformAction();

 protected:
  void OnCreate() override;

 private:
  Ref<Image> image;
  bool actionPerformed = false;
};

}  // namespace Korvel
