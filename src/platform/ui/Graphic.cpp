/*
 * Stores a fade as its two ends and a start time, and works out the opacity whenever it is asked
 * for.
 */
#include "platform/ui/Graphic.h"

#include "platform/time/Time.h"

void Graphic::CrossFadeAlpha(float alpha, float seconds) {
  // Must be read before the other fields change, so that a fade begun during another goes on from
  // the opacity reached.
  fadeFrom_ = FadeAlpha();
  fadeTo_ = alpha;
  fadeSeconds_ = seconds;
  fadeStart_ = Time::Now();
}

float Graphic::FadeAlpha() const {
  if (fadeSeconds_ <= 0) return fadeTo_;
  return Lerp(fadeFrom_, fadeTo_, static_cast<float>(Time::Now() - fadeStart_) / fadeSeconds_);
}
