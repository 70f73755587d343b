// What images and text have in common: they are drawn in their object's `UiRect`, in a colour.
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Rect.h"

class UiBrush;

class Graphic : public Component {
 public:
  /// Multiplies the picture.
  Color color = kWhite;

  /// Fades a second opacity, which multiplies that of `color`, to `alpha`. It takes `seconds` of game
  /// time; 0 sets it at once.
  void CrossFadeAlpha(float alpha, float seconds);
  /// That second opacity now.
  float FadeAlpha() const;

  /// For the engine. `area` is the element's rectangle in its own frame.
  virtual void Draw(UiBrush& brush, const Rect& area) = 0;

 protected:
  Color DrawnColor() const { return WithAlpha(color, color.a * FadeAlpha()); }

 private:
  float fadeFrom_ = 1;
  float fadeTo_ = 1;
  float fadeSeconds_ = 0;
  double fadeStart_ = 0;
};
