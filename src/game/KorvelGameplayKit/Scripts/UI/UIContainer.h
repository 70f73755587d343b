// The base of a screen that browses a list with one item in view at a time.
#pragma once

#include "platform/scene/SceneObject.h"

namespace Korvel {

class UIItem;

class UIContainer : public Component {
 public:
  /// The control whose look follows the lock of the item in view. Unset, it is the first one on the screen.
  Ref<UIItem> interactiveItem;

  virtual void Init() = 0;
  virtual void UpdateUI() = 0;
  virtual void NextItem() = 0;
  virtual void PreviousItem() = 0;

  int GetCurrentIndex() const { return currentIndex; }
  void UpdateCurrentIndex(int newIndex) { currentIndex = newIndex; }

 protected:
  static constexpr int kNothingInView = 1000000000;

  void OnCreate() override;
  void OnEnable() override;

  int currentIndex = kNothingInView;
};

}  // namespace Korvel
