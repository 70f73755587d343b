// Voices, of animals and of the hunter: a buzzing larynx heard through a throat and a mouth that opens.
#pragma once

#include "content/sounds/synth/Wave.h"

namespace content::synth {

/// Who cries.
struct Throat {
  float hz;
  /// The lowest resonance of the half-open mouth. The larger the animal, the lower.
  float mouthHz;
  /// From 0, a clear tone, to 1, a growl.
  float roughness;
  float breath;
  /// The share by which a bleat shakes the pitch.
  float quaver = 0;
};

/// What is cried.
struct Gesture {
  float seconds;
  /// Times the throat's own pitch: at the start, at the height and at the end.
  Vec3 pitch;
  /// How far through the cry its height comes.
  float heightAt;
  /// Added to the throat's roughness.
  float strain = 0;
};

/// At full scale, from and to silence.
Wave Cry(const Throat& throat, const Gesture& gesture, Rng& rng);

}  // namespace content::synth
