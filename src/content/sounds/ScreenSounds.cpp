// The sounds of the menus, tuned to D major so that they sit well on the music.
#include <array>

#include "content/sounds/Catalogue.h"

namespace content {
namespace {

using namespace synth;
using enum Stroke::Kind;

// D, F sharp and A make the D major chord. Halving or doubling a pitch moves it by an octave, so
// the sounds below stay in the chord.
constexpr float kD6 = 1174.7f;
constexpr float kFSharp6 = 1480;
constexpr float kA6 = 1760;
constexpr float kD7 = 2349.3f;
constexpr Space kSparkle{.seconds = 0.9f, .wetness = 0.2f, .brightHz = 8000};

/// Coins landing on a heap, thickly at first.
std::vector<Stroke> Shower(int coins, float seconds) {
  constexpr std::array kPitches = {kD7, kFSharp6 * 2, kA6 * 2, kD7 * 2, kA6 * 1.5f};
  // Seeded with the number of coins, so the same count gives the same shower each time.
  Rng rng(coins);
  std::vector<Stroke> strokes;
  for (int i = 0; i < coins; ++i) {
    const float progress = static_cast<float>(i) / coins;
    // The power above 1 crowds the early coins. Of 20 over 1.15 seconds, coin 1 falls at about
    // 0.02, coin 10 at 0.47 and coin 19 at 1.08, before the random delay of up to 0.02.
    const float at = seconds * std::pow(progress, 1.3f) + rng.Range(0.0f, 0.02f);
    const float gain = rng.Range(0.6f, 1.0f) * (1 - 0.6f * progress);
    strokes.push_back({Chime, at, 0.3f, gain, rng.Pick(kPitches)});
    strokes.push_back({Clack, at, 0.03f, gain * 0.3f, 2600});
  }
  return strokes;
}

}  // namespace

// The purchase climbs the chord from D6 to D7, and the last note is doubled by a low D to close
// it.
void Catalogue::AddScreenSounds() {
  Add({
      {Sound::Click,
       {"click", 0.1f, -24},
       {{Knock, 0, 0.07f, 1, kD6 / 2}, {Knock, 0.004f, 0.04f, 0.5f, kA6}}},
      {Sound::XRayHint,
       {"x-ray hint", 1.2f, -23, kSparkle},
       {{Chime, 0, 0.6f, 0.8f, kA6 / 2}, {Chime, 0.14f, 0.8f, 1, kD6}}},
      {Sound::Coins, {"coins", 1.7f, -21, kSparkle}, Shower(20, 1.15f)},
      {Sound::Purchase,
       {"purchase", 1.6f, -17, kSparkle},
       {{Clack, 0, 0.08f, 0.8f, 1100},
        {Knock, 0, 0.12f, 0.7f, kD6 / 4},
        {Chime, 0.08f, 0.6f, 0.6f, kD6},
        {Chime, 0.16f, 0.6f, 0.6f, kFSharp6},
        {Chime, 0.24f, 0.8f, 0.6f, kA6},
        {Chime, 0.34f, 1.2f, 0.8f, kD7},
        {Chime, 0.34f, 1.2f, 0.5f, kD6 / 2}}},
  });
}

}  // namespace content
