// A two-pole filter that stays stable while it is being retuned. Use one of its three outputs throughout.
#pragma once

#include "content/sounds/synth/Wave.h"

namespace content::synth {

class Filter {
 public:
  /// No peak at the corner. A larger `sharpness` rings.
  static constexpr float kFlat = 0.707f;

  explicit Filter(float hz = 1000, float sharpness = kFlat) : damping_(1 / sharpness) { Tune(hz); }

  void Tune(float hz) {
    gain_ = std::tan(kPi * std::min(hz / kRate, 0.45f));
    scale_ = 1 / (1 + gain_ * (gain_ + damping_));
  }

  float Low(float input) { return Run(input).low; }
  /// At full strength in the middle of the band.
  float Band(float input) { return Run(input).band * damping_; }
  float High(float input) { return Run(input).high; }

 private:
  struct Outputs {
    float low, band, high;
  };

  Outputs Run(float input) {
    const float high = (input + hum_ - (gain_ + damping_) * bandState_ - lowState_) * scale_;
    const float band = gain_ * high + bandState_;
    const float low = gain_ * band + lowState_;
    bandState_ = band + gain_ * high;
    lowState_ = low + gain_ * band;
    hum_ = -hum_;
    return {low, band, high};
  }

  float damping_;
  float gain_ = 0;
  float scale_ = 0;
  float bandState_ = 0;
  float lowState_ = 0;
  /// Far below hearing. It keeps a silent filter out of the denormal numbers, which are very slow.
  float hum_ = 1e-15f;
};

/// Noise that wanders smoothly between about -1 and 1, some `hz` times a second.
class Wander {
 public:
  Wander(float hz, Rng& rng) : rng_(rng), step_(hz / kRate), from_(Noise(rng)), to_(Noise(rng)) {}

  float Next() {
    if ((progress_ += step_) >= 1) {
      progress_ -= 1;
      from_ = to_;
      to_ = Noise(rng_);
    }
    return from_ + (to_ - from_) * progress_ * progress_ * (3 - 2 * progress_);
  }

 private:
  Rng& rng_;
  float step_;
  float from_;
  float to_;
  float progress_ = 0;
};

}  // namespace content::synth
