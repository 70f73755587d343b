// A control that is clicked. Its object and all under it are drawn with its look: larger under the mouse,
// smaller and darker while pressed or held down, dull while it is not interactable. Disabling the component
// leaves it looking normal, but dead.
#pragma once

#include "platform/core/Event.h"
#include "platform/ui/PointerHandler.h"

class Image;

class Button : public PointerHandler {
 public:
  bool interactable = true;
  /// Kept looking pressed while what it started is under way, and deaf to clicks meanwhile.
  bool heldDown = false;
  Event<> onClick;

  /// The image on its own object.
  Ref<Image> GetImage() const;

  void OnPointerDown(const PointerEvent&) override { ++presses_; }
  void OnPointerUp(const PointerEvent&) override { --presses_; }
  void OnPointerClick(const PointerEvent&) override;
  bool IsUsable() const override { return interactable && !heldDown; }

  struct Look {
    Color tint = kWhite;
    float scale = 1;
  };
  /// For the engine: eases the look on by one drawn frame.
  Look NextLook(bool hovered);

 protected:
  void OnEnable() override { scale_ = 1; }

 private:
  int presses_ = 0;
  float scale_ = 1;
};
