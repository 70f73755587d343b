// The calls of the animals and the hunter's grunts. A family is one throat; what it cries depends on the
// call.
#include "content/sounds/Catalogue.h"
#include "content/sounds/synth/Cry.h"

namespace content {
namespace {

using namespace synth;

struct Beast {
  Family family;
  const char* name;
  Throat throat;
  /// A big chest draws every cry out.
  float slowness;
  /// An attack is one roar, or this many barks or grunts in the same time.
  int barks;
};

// clang-format off
constexpr Beast kBeasts[] = {
  // family          name         hertz mouth  rough  breath quaver   slow   barks
  {Family::Deer,     "deer",     {290,  620,   0.20f, 0.18f, 0.012f}, 1.0f,  2},
  {Family::Antelope, "antelope", {390,  780,   0.15f, 0.32f, 0.020f}, 0.8f,  2},
  {Family::Goat,     "goat",     {310,  760,   0.15f, 0.10f, 0.075f}, 1.0f,  1},
  {Family::Cattle,   "cattle",   {105,  370,   0.25f, 0.10f},         1.35f, 1},
  {Family::Boar,     "boar",     {170,  680,   0.80f, 0.35f},         0.85f, 3},
  {Family::Bear,     "bear",     {88,   390,   0.75f, 0.45f},         1.3f,  1},
  {Family::Cat,      "cat",      {125,  500,   0.85f, 0.65f},         1.15f, 1},
  {Family::Dog,      "dog",      {370,  600,   0.25f, 0.22f},         0.85f, 3},
  {Family::Small,    "small",    {720,  1150,  0.15f, 0.15f, 0.020f}, 0.6f,  3},
  {Family::Bird,     "bird",     {880,  1250,  0.55f, 0.12f},         0.55f, 2},
};
// clang-format on

struct Occasion {
  Call call;
  const char* name;
  Gesture gesture;
  float loudness;
};

constexpr Occasion kOccasions[] = {
    {Call::Hit, "hit", {0.42f, {1.2f, 1.6f, 1.05f}, 0.18f}, -17},
    {Call::Attack, "attack", {0.9f, {0.8f, 1.1f, 0.72f}, 0.28f, 0.3f}, -14},
    {Call::Death, "death", {1.25f, {1.15f, 1.35f, 0.6f}, 0.14f, 0.08f}, -18},
};

constexpr Space kOutdoors{.seconds = 0.9f, .wetness = 0.13f, .brightHz = 3000};
// Room after the cry for the outdoor reverberation. A bear's death call lasts 1.25 * 1.3 + 0.3, or
// 1.925 seconds.
constexpr float kTailSeconds = 0.3f;

constexpr Throat kHunter{.hz = 128, .mouthHz = 490, .roughness = 0.25f, .breath = 0.3f};
constexpr struct {
  Sound sound;
  const char* name;
  Gesture gesture;
} kGrunts[] = {
    {Sound::Hurt1, "hurt 1", {0.26f, {1.2f, 1.35f, 0.85f}, 0.12f}},
    {Sound::Hurt2, "hurt 2", {0.36f, {1.1f, 1.5f, 0.9f}, 0.2f, 0.15f}},
    {Sound::Hurt3, "hurt 3", {0.22f, {1.0f, 1.1f, 0.75f}, 0.1f, 0.25f}},
};

// Fits all the barks of an attack into the time one roar would take; a hit or a death is a single
// cry. A boar's attack gets 0.9 * 0.85 = 0.765 seconds, so its three barks start 0.255 seconds
// apart.
Mix Utter(const Beast& beast, const Occasion& occasion, Rng& rng) {
  const int cries = occasion.call == Call::Attack ? beast.barks : 1;
  const float interval = occasion.gesture.seconds * beast.slowness / cries;
  Wave wave;
  for (int i = 0; i < cries; ++i) {
    // A fresh copy each time, so that the random pitch varies around the occasion's own and
    // doesn't build up from bark to bark.
    Gesture gesture = occasion.gesture;
    // Leaves 30% of each interval silent between barks: the boar's last about 0.18 seconds and
    // pause for 0.08.
    gesture.seconds = cries > 1 ? interval * 0.7f : interval;
    gesture.pitch *= rng.Range(0.95f, 1.05f);
    Add(wave, Cry(beast.throat, gesture, rng), i * interval);
  }
  return {{wave}};
}

}  // namespace

void Catalogue::AddVoices() {
  for (const Beast& beast : kBeasts) {
    for (const Occasion& occasion : kOccasions) {
      // The name also seeds the random numbers, so joining beast and call gives each clip its own
      // variation.
      const Master master{std::string(beast.name) + " " + occasion.name,
                          occasion.gesture.seconds * beast.slowness + kTailSeconds, occasion.loudness,
                          kOutdoors};
      // Capturing by reference works only because both tables have static storage: the recipe runs
      // later, when these loops are over.
      calls[{beast.family, occasion.call}] =
          MakeClip(master, [&beast, &occasion](Rng& rng) { return Utter(beast, occasion, rng); });
    }
  }

  for (const auto& grunt : kGrunts) {
    sounds[grunt.sound] = MakeClip({grunt.name, grunt.gesture.seconds + 0.1f, -17}, [&grunt](Rng& rng) {
      // The dull blow comes first and the grunt 0.02 seconds later, so the extra 0.1 seconds of
      // length leave 0.08 after the voice.
      Wave wave = Strike({Stroke::Thump, 0, 0.15f, 1, 170, 65}, rng);
      // Qualified, because inside a member function plain `Add` finds `Catalogue::Add`.
      synth::Add(wave, Cry(kHunter, grunt.gesture, rng), 0.02f);
      return Mix{{wave}};
    });
  }
}

}  // namespace content
