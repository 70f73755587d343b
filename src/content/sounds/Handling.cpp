// The sounds of working a weapon. Each stroke is {kind, at, seconds, gain, hertz, and where a sweep ends}.
#include "content/sounds/Catalogue.h"

namespace content {
namespace {

using namespace synth;
using enum Stroke::Kind;
using Strokes = std::vector<Stroke>;

// Used by every `Routine` and by the empty click; the servo and the falling cases do not use it.
constexpr Space kAtHand{.seconds = 0.3f, .wetness = 0.08f, .brightHz = 6000};

// `Routine` multiplies `when` by the length of the animation and adds the result to each stroke's
// own start. A change of length therefore spreads the moves out or draws them together, but leaves
// the sounds within a move at their own speed.
struct Move {
  /// As a share of the whole, like the beats of the weapon's animation that it goes with.
  float when;
  // Their starts are in seconds from the moment of the move, and may be negative for a sound that
  // leads up to it.
  Strokes strokes;
};

/// Moves of the hands over an animation of `seconds`.
Catalogue::Effect Routine(Sound sound, const char* name, float seconds, float loudness,
                          std::initializer_list<Move> moves) {
  // Room after the animation for the last strokes to die away. The bow draw needs it: its creak
  // lasts 0.42 seconds in an animation of 0.3, and fits only because the clip is 0.5 long.
  constexpr float kRingOut = 0.2f;
  Strokes all;
  for (const Move& move : moves) {
    // Taken by value, since the start is changed below and the moves themselves are const.
    for (Stroke stroke : move.strokes) {
      // In the bolt, the move at 0.45 of 0.75 seconds falls at 0.3375, and its slide of 0.13
      // seconds starts 0.1105 earlier, at 0.227. A slide that would begin before the clip is moved
      // to 0 and keeps its full length.
      stroke.at = std::max(stroke.at + move.when * seconds, 0.0f);
      all.push_back(stroke);
    }
  }
  return {sound, {name, seconds + kRingOut, loudness, kAtHand}, all};
}

/// A part that hits its stop after sliding for `seconds`. The heavier the part, the lower `hz`.
Strokes Rack(float hz, float seconds, float gain) {
  // Time 0 is the impact, so `when` marks the hit and not the start of the slide. The scrape
  // begins 0.85 of its length ahead and runs on for the other 0.15 beneath the clack: a slide of
  // 0.2 seconds goes from -0.17 to 0.03.
  return {{Scrape, -0.85f * seconds, seconds, 0.3f * gain, hz * 1.3f, hz * 2.2f},
          {Clack, 0, 0.09f, gain, hz},
          {Knock, 0, 0.07f, 0.5f * gain, hz / 4.5f}};
}

Strokes Latch(float hz, float gain) {
  // Two clicks 28 milliseconds apart, the first softer and a quarter higher: an `hz` of 1600 gives
  // 2000 and then 1600.
  return {{Clack, 0, 0.035f, 0.55f * gain, hz * 1.25f}, {Clack, 0.028f, 0.06f, gain, hz}};
}

// The gain is fixed, so a caller can choose only how long the cloth rustles.
Strokes Sleeve(float seconds) { return {{Crunch, 0, seconds, 0.12f, 1500, 900}}; }

/// Brass landing, and bouncing ever sooner and softer.
Strokes Case(float hz) {
  // The gaps shrink from 0.11 to 0.07 to 0.045 seconds while the gain falls from 1 to 0.15. The
  // last chime ends at 0.325, inside the 0.4 seconds that the case drops are given.
  return {{Chime, 0, 0.14f, 1, hz},
          {Crunch, 0, 0.05f, 0.5f, 1800},
          {Chime, 0.11f, 0.12f, 0.5f, hz * 1.07f},
          {Chime, 0.18f, 0.1f, 0.3f, hz * 0.96f},
          {Chime, 0.225f, 0.1f, 0.15f, hz}};
}

}  // namespace

void Catalogue::AddHandling() {
  // Shared by three moves of the belt reload. They come 0.035 of 2.5 seconds apart, or 0.0875,
  // which is just longer than this slide of 0.08, so one slide ends before the next begins.
  const Strokes round = Rack(1900, 0.08f, 0.55f);
  // The `when` shares follow the beats of the animations, so a move has to shift here if its beat
  // does. The entries after the routines give their strokes directly, with starts in seconds; the
  // servo lays a second whine half a second after the first.
  Add({
      Routine(Sound::Bolt, "bolt", 0.75f, -21,
              {{0.24f, Latch(1700, 0.5f)},
               {0.45f, Rack(1350, 0.13f, 0.8f)},
               {0.68f, Rack(1100, 0.13f, 1)},
               {0.79f, Latch(1500, 0.7f)}}),
      Routine(Sound::RifleReload, "rifle reload", 1.25f, -22,
              {{0, Sleeve(0.25f)},
               {0.17f, Latch(1600, 0.6f)},
               {0.27f, Rack(1000, 0.1f, 0.4f)},
               {0.35f, Sleeve(0.35f)},
               {0.74f, Rack(900, 0.12f, 1)},
               {0.78f, Latch(1800, 0.5f)}}),
      Routine(Sound::MagazineReload, "magazine reload", 1.7f, -21,
              {{0, Sleeve(0.3f)},
               {0.17f, Latch(2000, 0.5f)},
               {0.26f, Rack(800, 0.14f, 0.4f)},
               {0.35f, Sleeve(0.45f)},
               {0.73f, Rack(720, 0.15f, 1)},
               {0.86f, Rack(1050, 0.07f, 0.9f)}}),
      Routine(Sound::BeltReload, "belt reload", 2.5f, -21,
              {{0.12f, Latch(1100, 0.8f)},
               {0.22f, Rack(1150, 0.2f, 0.5f)},
               {0.34f, Rack(560, 0.12f, 0.4f)},
               {0.38f, Sleeve(0.55f)},
               {0.66f, Rack(520, 0.18f, 0.9f)},
               {0.71f, round},
               {0.745f, round},
               {0.78f, round},
               {0.86f, Rack(650, 0.1f, 1.1f)}}),
      Routine(Sound::BreakReload, "break reload", 1.45f, -21,
              {{0.03f, Latch(1300, 0.7f)},
               {0.16f, Rack(700, 0.13f, 0.8f)},
               {0.25f, Sleeve(0.35f)},
               {0.57f, Rack(560, 0.08f, 0.5f)},
               {0.65f, Rack(600, 0.08f, 0.5f)},
               {0.88f, Rack(820, 0.1f, 1.1f)}}),
      Routine(Sound::ShellInsert, "shell insert", 0.4f, -24,
              {{0, Sleeve(0.12f)}, {0.4f, Rack(850, 0.08f, 0.7f)}, {0.48f, Latch(1700, 0.5f)}}),
      Routine(Sound::Pump, "pump", 0.5f, -19,
              {{0.42f, Rack(760, 0.16f, 0.9f)}, {0.87f, Rack(980, 0.14f, 1)}}),
      Routine(Sound::CrossbowReload, "crossbow reload", 1.2f, -23,
              {{0.12f, {{Creak, 0, 0.42f, 0.35f, 45, 110}}},
               {0.42f, Latch(1400, 1)},
               {0.5f, Sleeve(0.25f)},
               {0.86f, {{Scrape, -0.13f, 0.15f, 0.2f, 1200, 1900}, {Knock, 0, 0.06f, 0.6f, 620}}}}),
      Routine(Sound::ArrowNock, "arrow nock", 0.45f, -26,
              {{0, {{Scrape, 0, 0.24f, 0.3f, 900, 2100}}},
               {0.66f, {{Knock, 0, 0.06f, 0.7f, 700}}},
               {0.92f, {{Knock, 0, 0.04f, 1, 1300}}}}),
      Routine(Sound::BowDraw, "bow draw", 0.3f, -26,
              {{0, {{Creak, 0, 0.42f, 1, 35, 95}, {Scrape, 0, 0.32f, 0.3f, 1100, 1700}}}}),
      Routine(Sound::WeaponReady, "weapon ready", 0.45f, -25,
              {{0, Sleeve(0.3f)}, {0.55f, Rack(1150, 0.1f, 0.7f)}, {0.72f, Latch(1900, 0.4f)}}),
      Routine(Sound::WeaponSwitch, "weapon switch", 0.4f, -26,
              {{0, Sleeve(0.3f)}, {0.1f, {{Whoosh, 0, 0.2f, 0.15f, 500, 1100}}}, {0.55f, Latch(1250, 0.5f)}}),
      Routine(Sound::KnifeSwing, "knife swing", 0.5f, -20,
              {{0, {{Scrape, 0, 0.12f, 0.2f, 4200, 6500}, {Chime, 0.08f, 0.3f, 0.05f, 4700}}},
               {0.15f, {{Whoosh, 0, 0.26f, 1, 500, 2600}}}}),
      Routine(Sound::GrenadeThrow, "grenade throw", 0.8f, -23,
              {{0.18f, Latch(2300, 0.8f)},
               {0.22f, {{Chime, 0, 0.3f, 0.25f, 3100}}},
               {0.28f, Sleeve(0.25f)},
               {0.42f, {{Whoosh, 0, 0.32f, 0.6f, 350, 1300}}}}),

      {Sound::ServoLoop,
       {"servo", 1, -24, {}, Master::Loops},
       {{Whine, 0, 1, 1, 240}, {Whine, 0.5f, 1, 1, 240}}},
      {Sound::EmptyClick, {"empty click", 0.2f, -25, kAtHand}, Latch(2100, 1)},
      {Sound::CaseDrop1, {"case drop 1", 0.4f, -30}, Case(3300)},
      {Sound::CaseDrop2, {"case drop 2", 0.4f, -30}, Case(3750)},
      {Sound::CaseDrop3, {"case drop 3", 0.4f, -30}, Case(2900)},
  });
}

}  // namespace content
