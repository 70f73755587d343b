// The sound of each land: moving air, sometimes water, and whatever sings there.
#include "content/sounds/Catalogue.h"
#include "content/sounds/synth/Filter.h"

namespace content {
namespace {

using namespace synth;

constexpr float kLoopSeconds = 26;
/// A bed of noise runs this far past the end of the loop, fading out under its own start.
constexpr float kOverlapSeconds = 2;

/// A band of noise that rises and falls with the gusts.
struct Air {
  float hz;
  float sharpness;
  float gain;
  /// From 0, steady like a stream, to 1.
  float gustiness;
};

/// A phrase of like notes.
struct Song {
  int notes;
  float noteSeconds;
  /// From one note's start to the next.
  float interval;
  /// Each note slides from `hz` by the factor `slide`, and the whole phrase by `drift`.
  float hz;
  float slide;
  float drift;
  /// The share by which a note may stray from the tune, and by which it trills.
  float whim = 0;
  float trill = 0;
};

// clang-format off
//                       notes  each    every   hertz slide  drift  whim   trill
constexpr Song kFinch    {9,    0.06f,  0.095f, 4700, 0.72f, 0.72f, 0.03f};
constexpr Song kThrush   {5,    0.16f,  0.21f,  2300, 1.18f, 1.10f, 0.22f, 0.035f};
constexpr Song kTit      {4,    0.11f,  0.26f,  4100, 0.85f, 1.00f, 0.01f};
constexpr Song kWren     {16,   0.03f,  0.05f,  4300, 1.30f, 1.08f, 0.04f};
constexpr Song kCuckoo   {2,    0.24f,  0.38f,  690,  0.98f, 0.80f};
constexpr Song kDove     {4,    0.30f,  0.42f,  520,  0.92f, 0.93f, 0.02f, 0.015f};
constexpr Song kEagle    {1,    0.95f,  1.00f,  2700, 0.70f, 1.00f, 0.05f, 0.025f};
constexpr Song kOwl      {3,    0.38f,  0.60f,  390,  0.93f, 0.96f, 0.02f};
constexpr Song kWolf     {1,    3.40f,  3.40f,  470,  0.80f, 1.00f, 0.06f};
constexpr Song kCricket  {3,    0.018f, 0.034f, 4400, 0.97f, 1.00f};
constexpr Song kCicada   {170,  0.016f, 0.019f, 5600, 0.90f, 1.06f, 0.05f};
constexpr Song kFrog     {9,    0.016f, 0.028f, 820,  1.35f, 1.10f, 0.03f};
constexpr Song kBubble   {1,    0.03f,  0.03f,  1100, 1.60f, 1.00f, 0.55f};
// clang-format on

struct Singer {
  Song song;
  /// How often in one loop.
  int times;
  float gain;
  float pan;
};

struct Soundscape {
  Sound sound;
  const char* name;
  float loudness;
  std::vector<Air> airs;
  std::vector<Singer> singers;
};

const std::vector<Soundscape>& Soundscapes() {
  static const std::vector<Soundscape> all = {
      {Sound::AlpineAmbience,
       "alpine",
       -33,
       {{330, 0.9f, 0.5f, 0.7f}, {1700, 0.8f, 0.05f, 0.1f}},
       {{kBubble, 420, 0.022f, -0.5f},
        {kFinch, 4, 0.13f, 0.6f},
        {kTit, 3, 0.09f, -0.7f},
        {kEagle, 1, 0.1f, 0.2f}}},
      {Sound::ForestAmbience,
       "forest",
       -33,
       {{280, 0.8f, 0.4f, 0.6f}, {3200, 0.9f, 0.06f, 0.9f}},
       {{kThrush, 5, 0.14f, -0.55f},
        {kWren, 3, 0.08f, 0.7f},
        {kCuckoo, 3, 0.08f, 0.35f},
        {kFinch, 2, 0.06f, -0.1f}}},
      {Sound::SavannaAmbience,
       "savanna",
       -34,
       {{240, 0.8f, 0.45f, 0.6f}, {2400, 1, 0.04f, 0.9f}},
       {{kCicada, 4, 0.035f, 0.6f},
        {kCicada, 3, 0.025f, -0.7f},
        {kDove, 4, 0.09f, -0.35f},
        {kTit, 2, 0.05f, 0.2f}}},
      {Sound::SnowAmbience,
       "snow",
       -32,
       {{260, 1, 0.6f, 0.7f}, {640, 11, 0.7f, 1}, {1050, 14, 0.3f, 1}, {4200, 0.9f, 0.02f, 1}},
       {{kEagle, 1, 0.05f, -0.5f}, {kTit, 1, 0.04f, 0.6f}}},
      {Sound::NightAmbience,
       "night",
       -35,
       {{200, 0.8f, 0.3f, 0.5f}},
       {{kCricket, 58, 0.045f, -0.6f},
        {kCricket, 47, 0.03f, 0.7f},
        {kFrog, 7, 0.04f, 0.25f},
        {kOwl, 2, 0.1f, -0.3f},
        {kWolf, 1, 0.05f, 0.5f}}},
  };
  return all;
}

/// From 0 to 1, and the same at both ends of the loop.
float Gust(float time) {
  const float turn = kTurn * time / kLoopSeconds;
  return 0.5f + 0.25f * std::sin(2 * turn) + 0.15f * std::sin(5 * turn + 1) + 0.1f * std::sin(11 * turn + 2);
}

/// Gusts reach the one ear `lag` seconds after the other.
Wave Blow(const Air& air, float lag, Rng& rng) {
  constexpr int kSamplesPerChange = 64;
  Filter band(air.hz, air.sharpness);
  Filter distance(air.hz * 3);
  int count = 0;
  float gain = 0;
  return Draw(kLoopSeconds + kOverlapSeconds, [&](float time) {
    if (count++ % kSamplesPerChange == 0) {
      const float strength = Lerp(1.0f, 2 * Gust(time + lag), air.gustiness);
      band.Tune(air.hz * (0.65f + 0.35f * strength));
      // Two stretches of noise keep their power when each is faded by a square root.
      const float overlap = Clamp01(std::min(time, kLoopSeconds + kOverlapSeconds - time) / kOverlapSeconds);
      gain = air.gain * strength * std::sqrt(overlap);
    }
    return distance.Low(band.Band(Noise(rng))) * gain;
  });
}

Wave Sing(const Song& song, Rng& rng) {
  constexpr float kTrillHz = 42;
  Wave phrase;
  for (int i = 0; i < song.notes; ++i) {
    const float along = song.notes > 1 ? i / (song.notes - 1.0f) : 0;
    const float hz = Glide(song.hz, song.hz * song.drift, along) * (1 + song.whim * Noise(rng));
    Oscillator tone, overtone, trill;
    const Wave note = Draw(song.noteSeconds, [&](float time) {
      const float progress = time / song.noteSeconds;
      // A voice scoops up into its note before it slides away.
      const float scoop = 1 - 0.15f * Decay(progress * 1.5f);
      const float now =
          Glide(hz, hz * song.slide, progress * progress) * scoop * (1 + song.trill * trill.Sine(kTrillHz));
      return (tone.Sine(now) + 0.12f * overtone.Sine(now * 2)) * Swell(std::pow(progress, 0.7f));
    });
    Add(phrase, note, i * song.interval, 0.3f + 0.7f * std::sin(kPi * (i + 0.5f) / song.notes));
  }
  return phrase;
}

Mix Compose(const Soundscape& land, Rng& rng) {
  Mix mix = Mix::Stereo();
  for (const Air& air : land.airs) {
    mix.Add(Blow(air, 0, rng), 0, 1, -0.9f);
    mix.Add(Blow(air, 0.6f, rng), 0, 1, 0.9f);
  }
  for (const Singer& singer : land.singers) {
    const float turn = kLoopSeconds / singer.times;
    const float first = rng.Range(0.0f, turn);
    for (int i = 0; i < singer.times; ++i) {
      const float at = first + turn * (i + rng.Range(0.0f, 0.3f));
      const float gain = singer.gain * rng.Range(0.6f, 1.0f);
      mix.Add(Sing(singer.song, rng), at, gain, singer.pan + 0.2f * Noise(rng));
    }
  }
  return mix;
}

}  // namespace

void Catalogue::AddAmbience() {
  const Space openAir{.seconds = 1.8f, .wetness = 0.4f, .brightHz = 7000};
  for (const Soundscape& land : Soundscapes()) {
    sounds[land.sound] = MakeClip(
        {land.name, kLoopSeconds, land.loudness, openAir, Master::Loops, AudioClip::Channels::Stereo},
        [&land](Rng& rng) { return Compose(land, rng); });
  }
}

}  // namespace content
