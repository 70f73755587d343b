#include "platform/ui/Graphic.h"

#include "platform/time/Time.h"

void Graphic::CrossFadeAlpha(float alpha, float seconds, bool ignoreTimeScale) {
  fadeFrom_ = FadeAlpha();
  fadeTo_ = alpha;
  fadeSeconds_ = seconds;
  fadeInRealTime_ = ignoreTimeScale;
  fadeStart_ = FadeClock();
}

float Graphic::FadeAlpha() const {
  if (fadeSeconds_ <= 0) return fadeTo_;
  return Lerp(fadeFrom_, fadeTo_, static_cast<float>(FadeClock() - fadeStart_) / fadeSeconds_);
}

double Graphic::FadeClock() const { return fadeInRealTime_ ? Time::Real() : Time::Now(); }
