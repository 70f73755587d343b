/*
 * Synthesises short noises from a kind, a length and a pitch. A list of strokes is made one by one
 * and summed at its times; each stroke goes through `Raw`, which picks a recipe by kind, and is
 * then faded and brought to full scale. Filters, oscillators and the random generator carry state
 * from sample to sample, so the functions given to `Draw` rely on being called in order.
 */
#include "content/sounds/synth/Stroke.h"

#include <complex>

#include "content/sounds/synth/Filter.h"

namespace content::synth {
namespace {

constexpr Mode kSteel[] = {{1, 1, 1},           {1.47f, 0.8f, 0.8f},  {2.09f, 0.7f, 0.7f},
                           {2.56f, 0.5f, 0.5f}, {3.39f, 0.4f, 0.45f}, {4.71f, 0.3f, 0.3f}};
constexpr Mode kWood[] = {{1, 1, 1}, {1.83f, 0.5f, 0.6f}, {2.92f, 0.3f, 0.4f}, {4.4f, 0.15f, 0.25f}};
// The second mode lies so close to the first that the two beat: at 1000 Hz they are 3 Hz apart, a
// slow shimmer.
constexpr Mode kBell[] = {
    {1, 1, 1}, {1.003f, 0.4f, 0.9f}, {2, 0.3f, 0.6f}, {2.76f, 0.22f, 0.35f}, {5.4f, 0.08f, 0.15f}};
constexpr float kHighestHz = 16000;

/// Noise through one output of a filter that sweeps over the stroke, shaped by `envelope(progress)`.
template <class Envelope>
Wave SweptNoise(const Stroke& stroke, float (Filter::*output)(float), float sharpness, Rng& rng,
                Envelope envelope) {
  Filter filter(stroke.hz, sharpness);
  // A band has wide skirts, which would leave the same hiss on top of everything.
  Filter hiss(std::max(stroke.hz, stroke.endHz) * 3);
  return Draw(stroke.seconds, [&](float time) {
    // The square root hurries the sweep: from 4000 to 1000 Hz, a quarter of the way through, it
    // gives 0.5 and the filter already stands at 2000 Hz.
    const float progress = time / stroke.seconds;
    // Most of a sweep happens early, while the noise is still loud.
    if (stroke.endHz != stroke.hz) filter.Tune(Glide(stroke.hz, stroke.endHz, std::sqrt(progress)));
    return hiss.Low((filter.*output)(Noise(rng))) * envelope(progress);
  });
}

// The pitch falls faster than the loudness. From 120 to 40 Hz, a tenth of the way through, it is
// already near 68 Hz.
Wave Thump(const Stroke& stroke) {
  Oscillator tone;
  return Draw(stroke.seconds, [&](float time) {
    const float progress = time / stroke.seconds;
    return tone.Sine(Lerp(stroke.endHz, stroke.hz, Decay(progress * 1.5f))) * Decay(progress);
  });
}

/// The ring of the thing, and the tick of its being hit.
Wave Hit(const Stroke& stroke, std::span<const Mode> modes, float tick, Rng& rng) {
  // Both the ring and the tick are at full scale before they are added, so `tick` is their true
  // ratio. The tick is a Blast, which never comes back here, so the recursion ends.
  Wave wave = FullScale(Ring(stroke.hz, stroke.seconds, modes));
  const float tickSeconds = std::min(stroke.seconds / 2, 0.035f);
  Add(wave, Strike({Stroke::Blast, 0, tickSeconds, 1, stroke.hz * 6, stroke.hz * 2}, rng), 0, tick);
  return wave;
}

Wave Creak(const Stroke& stroke, Rng& rng) {
  Oscillator slips;
  Wander unevenness(30, rng);
  Filter low(620, 9);
  Filter high(1450, 7);
  return Draw(stroke.seconds, [&](float time) {
    const float progress = time / stroke.seconds;
    const float slip = slips.Saw(Glide(stroke.hz, stroke.endHz, progress) * (1 + 0.3f * unevenness.Next()));
    return (low.Band(slip) + 1.5f * high.Band(slip)) * Swell(progress);
  });
}

/// It swells and fades so that two, half a stroke apart, add up to a steady hum.
Wave Whine(const Stroke& stroke) {
  Oscillator motor;
  Oscillator gears;
  Oscillator barrels;
  Filter casing(stroke.hz * 8, 1.2f);
  return Draw(stroke.seconds, [&](float time) {
    const float hum = casing.Low(motor.Saw(stroke.hz)) + 0.3f * gears.Sine(stroke.hz * 5.5f);
    return hum * (1 + 0.3f * barrels.Sine(stroke.hz / 10)) * Swell(time / stroke.seconds);
  });
}

Wave Raw(const Stroke& stroke, Rng& rng) {
  Wander grain(stroke.kind == Stroke::Rumble ? 11 : 260, rng);
  const auto rolling = [&](float t) {
    return std::min(t * 25, 1.0f) * Decay(t * 0.7f) * (1 + 0.6f * grain.Next());
  };
  const auto rubbing = [&](float t) { return Swell(t) * (1 + 0.6f * grain.Next()); };
  // Cubing sinks the weak grains and leaves the strong: 0.5 becomes 0.125. The square root puts
  // the loudest moment a quarter of the way in.
  const auto gritty = [&](float t) {
    return Swell(std::sqrt(t)) * (0.15f + std::pow(std::abs(grain.Next()), 3.0f));
  };

  switch (stroke.kind) {
    case Stroke::Crack: return SweptNoise(stroke, &Filter::Band, 0.5f, rng, Decay);
    case Stroke::Blast: return SweptNoise(stroke, &Filter::Low, 0.9f, rng, Decay);
    case Stroke::Rumble: return SweptNoise(stroke, &Filter::Low, Filter::kFlat, rng, rolling);
    case Stroke::Thump: return Thump(stroke);
    case Stroke::Clack: return Hit(stroke, kSteel, 1.2f, rng);
    case Stroke::Knock: return Hit(stroke, kWood, 0.5f, rng);
    case Stroke::Chime: return Ring(stroke.hz, stroke.seconds, kBell);
    case Stroke::Scrape: return SweptNoise(stroke, &Filter::Band, 3.5f, rng, rubbing);
    case Stroke::Whoosh: return SweptNoise(stroke, &Filter::Band, 1.8f, rng, Swell);
    case Stroke::Crunch: return SweptNoise(stroke, &Filter::Band, 1.1f, rng, gritty);
    case Stroke::Creak: return Creak(stroke, rng);
    case Stroke::Twang: return Pluck(stroke.hz, stroke.seconds, 2500, rng);
    case Stroke::Whine: return Whine(stroke);
  }
  return {};
}

}  // namespace

Wave Strike(const Stroke& stroke, Rng& rng) {
  Stroke whole = stroke;
  // The recipes read `endHz` as a real frequency, and a glide to 0 Hz would collapse at once.
  if (whole.endHz == 0) whole.endHz = whole.hz;
  Wave wave = Raw(whole, rng);
  // A Whine is left alone because a fade would spoil the overlap that keeps its hum steady.
  // Scaling comes last, since a fade can lower the peak.
  if (stroke.kind != Stroke::Whine) Fade(wave, 0.0004f, stroke.seconds / 5);
  return FullScale(std::move(wave));
}

Wave Strike(std::span<const Stroke> strokes, Rng& rng) {
  Wave wave;
  for (const Stroke& stroke : strokes) Add(wave, Strike(stroke, rng), stroke.at, stroke.gain);
  return wave;
}

Wave Pluck(float hz, float seconds, float brightHz, Rng& rng) {
  // The loop's averaging delays by half a sample, and an all-pass makes up the fraction that is left.
  const float period = kRate / hz - 0.5f;
  // Taking off 0.1 keeps the fraction between 0.1 and 1.1, where the all-pass settles quickly. A
  // period of 100.05 gives 99 whole samples and 1.05 left over, not 100 and 0.05.
  const auto whole = static_cast<size_t>(period - 0.1f);
  const float fraction = period - whole;
  const float allPass = (1 - fraction) / (1 + fraction);
  // The loss for one trip round the loop. A 100 Hz string makes 200 trips in 2 seconds, and 200
  // such losses multiply to a thousandth.
  const float kept = Decay(1 / (hz * seconds));

  // Drawn aside at a fifth of its length, with a little of the pick's scratch.
  Filter pick(brightHz);
  Wave string(whole);
  // A fifth at 0.8 and four fifths at -0.2 cancel out, so the string starts with almost no
  // constant offset.
  for (size_t i = 0; i < whole; ++i) string[i] = pick.Low((i < whole / 5 ? 0.8f : -0.2f) + 0.3f * Noise(rng));

  Filter body(hz / 2);
  size_t at = 0;
  float last = 0, lastIn = 0, lastOut = 0;
  return Draw(seconds, [&](float /*time*/) {
    const float sample = string[at];
    const float in = (sample + last) / 2 * kept;
    string[at] = lastOut = allPass * (in - lastOut) + lastIn;
    last = sample;
    lastIn = in;
    at = (at + 1) % whole;
    return body.High(sample);
  });
}

// Each mode is a complex number turned and shrunk a little for every sample, which spares a sine
// and an exponential each time. Its imaginary part starts near 0, so there is no click. The sum is
// not scaled here.
Wave Ring(float hz, float seconds, std::span<const Mode> modes) {
  Wave wave(SamplesIn(seconds));
  for (const Mode& mode : modes) {
    if (hz * mode.ratio > kHighestHz) continue;
    const std::complex<double> turn =
        std::polar<double>(Decay(1 / (kRate * seconds * mode.life)), kTurn * hz * mode.ratio / kRate);
    std::complex<double> state = mode.gain;
    for (float& sample : wave) sample += static_cast<float>((state *= turn).imag());
  }
  return wave;
}

}  // namespace content::synth
