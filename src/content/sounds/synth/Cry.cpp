/*
 * Synthesises one cry sample by sample: a sawtooth mixed with breath noise is roughened, then run
 * through a low filter for the chest and four tuned band filters for the mouth. One value, the
 * effort, drives pitch, mouth opening and volume together, so they all turn at the same moment.
 */
#include "content/sounds/synth/Cry.h"

#include <array>

#include "content/sounds/synth/Filter.h"

namespace content::synth {
namespace {

constexpr float kQuaverHz = 11;
constexpr float kGrowlHz = 55;

/// The resonances of the mouth as multiples of its lowest, from a closed "oo" to an open "ah".
constexpr struct {
  float closed, open, gain;
} kFormants[] = {{0.65f, 1.4f, 1}, {1.7f, 2.4f, 0.8f}, {4.6f, 4.9f, 0.45f}, {6.6f, 6.8f, 0.2f}};

}  // namespace

Wave Cry(const Throat& throat, const Gesture& gesture, Rng& rng) {
  // Strain can overshoot: a cat's attack adds 0.3 to 0.85 and is held at 1.
  const float roughness = Clamp01(throat.roughness + gesture.strain);
  Oscillator larynx;
  Oscillator undertone;
  Oscillator quaver;
  Wander jitter(35, rng);
  Wander growl(kGrowlHz, rng);
  Filter chest(throat.mouthHz * 0.6f);
  std::array<Filter, std::size(kFormants)> mouth;
  mouth.fill(Filter(throat.mouthHz, 5));

  Wave wave = Draw(gesture.seconds, [&](float time) {
    const float progress = time / gesture.seconds;
    const bool rising = progress < gesture.heightAt;
    // The swell's argument climbs from 0 to 0.5 at the height and falls back to 0, however
    // lopsided the cry. With the height at 0.18, progress 0.09 and 0.59 both give 0.25.
    const float effort =
        Swell((rising ? progress / gesture.heightAt : (1 - progress) / (1 - gesture.heightAt)) / 2);
    const float shake = throat.quaver * quaver.Sine(kQuaverHz);
    const float hz = throat.hz * Lerp(rising ? gesture.pitch.x : gesture.pitch.z, gesture.pitch.y, effort) *
                     (1 + shake + (0.008f + 0.07f * roughness) * jitter.Next());

    // A strained larynx skips every other beat, and rattles.
    const float rattle = 1 + roughness * (0.6f * undertone.Sine(hz / 2) + 0.8f * growl.Next());
    const float buzz = larynx.Saw(hz);
    const float source = (buzz + throat.breath * Noise(rng) * (1.5f + buzz)) * rattle * (1 + 5 * shake);

    float sample = 0.25f * chest.Low(source);
    for (size_t i = 0; i < mouth.size(); ++i) {
      mouth[i].Tune(throat.mouthHz * Lerp(kFormants[i].closed, kFormants[i].open, effort));
      sample += kFormants[i].gain * mouth[i].Band(source);
    }
    return sample * std::sqrt(effort);
  });
  return FullScale(std::move(wave));
}

}  // namespace content::synth
