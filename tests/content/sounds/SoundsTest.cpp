/*
 * Checks the synthesised clips as plain sample arrays, without a sound device or a running game.
 * Clips are reduced to their first channel and then measured for loudness, sharp bends or the
 * strength of one frequency. The tests hold the clips to limits on level, clean ends, seamless
 * loops and loudness relative to each other, and the instruments to their pitch. Levels are in
 * decibels relative to a full scale of 1, so they are negative for ordinary sound.
 */
#include "content/sounds/Sounds.h"

#include <gtest/gtest.h>

#include <complex>
#include <set>

#include "content/sounds/synth/Instrument.h"

namespace {

using namespace content;
using synth::kRate;
using synth::Wave;

constexpr Sound kLoops[] = {Sound::ServoLoop,       Sound::WalkLoop,       Sound::RunLoop,
                            Sound::CrouchLoop,      Sound::AlpineAmbience, Sound::ForestAmbience,
                            Sound::SavannaAmbience, Sound::SnowAmbience,   Sound::NightAmbience,
                            Sound::MenuMusic1,      Sound::MenuMusic2,     Sound::LevelMusic,
                            Sound::KillXMusic};

// Samples of the channels are interleaved, so stepping by the channel count picks out the first:
// for stereo, indices 0, 2, 4 and so on.
Wave FirstChannel(const AudioClip& clip) {
  const Wave samples = clip.MakeSamples();
  Wave channel;
  for (size_t i = 0; i < samples.size(); i += clip.ChannelCount()) channel.push_back(samples[i]);
  return channel;
}

// Mean power of the stretch. A steady 0.1 over 200 samples sums to 2, averages 0.01 and gives -20.
// The caller keeps the stretch inside the wave.
float Decibels(const Wave& wave, size_t from, size_t count) {
  // The tiny start value keeps the logarithm finite for pure silence.
  double energy = 1e-12;
  for (size_t i = from; i < from + count; ++i) energy += wave[i] * wave[i];
  return 10 * std::log10(energy / count);
}

/// Of its loudest tenth of a second.
float Loudness(const Wave& wave) {
  const size_t moment = synth::SamplesIn(0.1f);
  float loudest = -200;
  // Windows overlap by three quarters, so a short peak is not split between two of them. A wave
  // shorter than one window keeps the floor of -200.
  for (size_t at = 0; at + moment <= wave.size(); at += moment / 4)
    loudest = std::max(loudest, Decibels(wave, at, moment));
  return loudest;
}

/// A click is a sharp bend in the wave.
float Bend(const Wave& wave, size_t at) { return std::abs(wave[at - 1] - 2 * wave[at] + wave[at + 1]); }

// Correlates the wave with a rotating unit vector: parts at this frequency add up, others largely
// cancel. The sum is not divided by the length, so compare results for the same wave only.
double StrengthAt(const Wave& wave, float hz) {
  std::complex<double> sum;
  for (size_t i = 0; i < wave.size(); ++i)
    sum += std::polar<double>(1, synth::kTurn * hz / kRate * double(i)) * double{wave[i]};
  return std::abs(sum);
}

}  // namespace

TEST(SoundsTest, EverySoundIsAudibleCleanAndItsOwn) {
  // This loop and the next run up to Click and Bird, so an enumerator added after either would be
  // passed over.
  for (int sound = 0; sound <= static_cast<int>(Sound::Click); ++sound)
    EXPECT_NO_THROW(ClipOf(Sound{sound})) << sound;
  for (int family = 0; family <= static_cast<int>(Family::Bird); ++family) {
    for (const Call call : {Call::Hit, Call::Attack, Call::Death})
      EXPECT_NO_THROW(CallOf(Family{family}, call));
  }

  std::set<float> fingerprints;
  for (const AudioClipPtr& clip : AllClips()) {
    SCOPED_TRACE(clip->Name());
    const Wave wave = FirstChannel(*clip);
    ASSERT_TRUE(std::ranges::all_of(wave, [](float sample) { return std::abs(sample) < 0.95f; }));
    EXPECT_GT(Loudness(wave), -35);
    // Loudness serves as the fingerprint: two clips with exactly the same value are taken for the
    // same sound.
    EXPECT_TRUE(fingerprints.insert(Loudness(wave)).second);

    // Loops are excused from starting and ending in silence, because their end runs straight into
    // their start; LoopsHaveNoSeam looks at them instead.
    if (std::ranges::find(kLoops, clip, ClipOf) != std::end(kLoops)) continue;
    EXPECT_LT(std::abs(wave.front()), 0.001);
    EXPECT_LT(Decibels(wave, wave.size() - 200, 200), -60) << "is cut off";
  }
}

TEST(SoundsTest, LoopsHaveNoSeam) {
  for (const Sound sound : kLoops) {
    SCOPED_TRACE(ClipOf(sound)->Name());
    Wave wave = FirstChannel(*ClipOf(sound));
    const size_t seam = wave.size() / 2;
    // Brings the join to the middle. With 10 samples the order becomes 5 to 9, then 0 to 4, so the
    // old first sample lands at index 5, which is the seam.
    std::rotate(wave.begin(), wave.end() - seam, wave.end());

    float usualBend = 1e-4f;
    // Stops short of the seam: the last bend taken here reads samples up to seam - 2. The two
    // bends compared below are the ones that span the join.
    for (size_t at = seam - 500; at < seam - 2; ++at) usualBend = std::max(usualBend, Bend(wave, at));
    EXPECT_LT(std::max(Bend(wave, seam - 1), Bend(wave, seam)), 1.5f * usualBend);

    // Nor a hole: it is as loud across the seam as at the quietest of the other places.
    const size_t stretch = synth::SamplesIn(0.8f);
    // Zero is full scale, so the first stretch measured replaces it. A loop whose half is shorter
    // than one stretch is not measured at all.
    float quietest = 0;
    for (size_t at = 0; at + stretch <= seam; at += stretch / 2)
      quietest = std::min(quietest, Decibels(wave, at, stretch));
    if (stretch <= seam) {
      EXPECT_GT(Decibels(wave, seam - stretch / 2, stretch), quietest - 4);
    }
  }
}

TEST(SoundsTest, ShotsStandOverCallsAndCallsOverTheLand) {
  const auto loudness = [](const AudioClipPtr& clip) { return Loudness(FirstChannel(*clip)); };
  const float call = loudness(CallOf(Family::Deer, Call::Hit));
  // Six decibels is about twice the amplitude.
  EXPECT_GT(loudness(ClipOf(Sound::HuntingRifleShot)), call + 6);
  EXPECT_GT(call, loudness(ClipOf(Sound::WalkLoop)) + 6);
  EXPECT_GT(call, loudness(ClipOf(Sound::SnowAmbience)) + 6);
  EXPECT_NEAR(loudness(ClipOf(Sound::MenuMusic1)), loudness(ClipOf(Sound::MenuMusic2)), 3);
}

TEST(SoundsTest, TheBandIsInTune) {
  using enum synth::Instrument;
  // An octave has 48 quarter semitones, so the factor is about 1.0145. For 110 Hz the neighbours
  // tested are roughly 111.6 and 108.4 Hz.
  const float kQuarterOfASemitone = std::exp2(1.0f / 48);
  for (const synth::Instrument instrument : {Guitar, Bass, Strings, Flute, Horn, Marimba}) {
    for (const float hz : {110.0f, 329.6f, 987.8f}) {
      // A fresh generator with a fixed seed makes each note repeatable, whatever was played before
      // it.
      Rng rng(1);
      const Wave note = synth::Play(instrument, hz, 1, rng);
      const double stray =
          std::max(StrengthAt(note, hz * kQuarterOfASemitone), StrengthAt(note, hz / kQuarterOfASemitone));
      EXPECT_GT(StrengthAt(note, hz), 1.5 * stray) << static_cast<int>(instrument) << " at " << hz;
    }
  }
}
