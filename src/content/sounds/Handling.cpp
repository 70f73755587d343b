// The sounds of working a weapon. Each stroke is {kind, at, seconds, gain, hertz, and where a sweep ends}.
#include "content/sounds/Catalogue.h"

namespace content {
namespace {

using namespace synth;
using enum Stroke::Kind;
using Strokes = std::vector<Stroke>;

constexpr Space kAtHand{.seconds = 0.3f, .wetness = 0.08f, .brightHz = 6000};

struct Move {
  float at;
  Strokes strokes;
};

/// Moves of the hands, one after another.
Strokes Routine(std::initializer_list<Move> moves) {
  Strokes all;
  for (const Move& move : moves) {
    for (Stroke stroke : move.strokes) {
      stroke.at += move.at;
      all.push_back(stroke);
    }
  }
  return all;
}

/// A part that slides and then hits its stop. The heavier the part, the lower `hz`.
Strokes Rack(float hz, float seconds, float gain) {
  return {{Scrape, 0, seconds, 0.3f * gain, hz * 1.3f, hz * 2.2f},
          {Clack, seconds * 0.85f, 0.09f, gain, hz},
          {Knock, seconds * 0.85f, 0.07f, 0.5f * gain, hz / 4.5f}};
}

Strokes Latch(float hz, float gain) {
  return {{Clack, 0, 0.035f, 0.55f * gain, hz * 1.25f}, {Clack, 0.028f, 0.06f, gain, hz}};
}

Strokes Sleeve(float seconds) { return {{Crunch, 0, seconds, 0.12f, 1500, 900}}; }

/// Brass landing, and bouncing ever sooner and softer.
Strokes Case(float hz) {
  return {{Chime, 0, 0.14f, 1, hz},
          {Crunch, 0, 0.05f, 0.5f, 1800},
          {Chime, 0.11f, 0.12f, 0.5f, hz * 1.07f},
          {Chime, 0.18f, 0.1f, 0.3f, hz * 0.96f},
          {Chime, 0.225f, 0.1f, 0.15f, hz}};
}

}  // namespace

void Catalogue::AddHandling() {
  const Strokes round = Rack(1900, 0.08f, 0.55f);
  Add({
      {Sound::Bolt,
       {"bolt", 0.85f, -21, kAtHand},
       Routine({{0.03f, Latch(1700, 0.5f)},
                {0.14f, Rack(1350, 0.15f, 0.8f)},
                {0.4f, Rack(1100, 0.14f, 1)},
                {0.6f, Latch(1500, 0.7f)}})},
      {Sound::RifleReload,
       {"rifle reload", 1.6f, -22, kAtHand},
       Routine({{0, Sleeve(0.35f)},
                {0.2f, Latch(1600, 0.6f)},
                {0.3f, Rack(1000, 0.14f, 0.5f)},
                {0.6f, Sleeve(0.4f)},
                {1.0f, Rack(900, 0.16f, 1)},
                {1.2f, Latch(1800, 0.5f)}})},
      {Sound::MagazineReload,
       {"magazine reload", 1.9f, -21, kAtHand},
       Routine({{0, Sleeve(0.3f)},
                {0.18f, Latch(2000, 0.5f)},
                {0.25f, Rack(800, 0.16f, 0.4f)},
                {0.5f, Sleeve(0.4f)},
                {0.9f, Rack(720, 0.15f, 1)},
                {1.35f, Rack(1400, 0.11f, 0.6f)},
                {1.52f, Rack(1050, 0.06f, 1)}})},
      {Sound::BeltReload,
       {"belt reload", 2.5f, -21, kAtHand},
       Routine({{0.15f, Latch(1100, 0.8f)},
                {0.3f, Sleeve(0.5f)},
                {0.75f, Rack(520, 0.18f, 0.8f)},
                {1.1f, round},
                {1.19f, round},
                {1.3f, round},
                {1.6f, Rack(650, 0.08f, 1)},
                {1.95f, Rack(1150, 0.14f, 0.7f)},
                {2.15f, Rack(850, 0.07f, 1)}})},
      {Sound::BreakReload,
       {"break reload", 1.9f, -21, kAtHand},
       Routine({{0.1f, Latch(1300, 0.7f)},
                {0.2f, Rack(700, 0.13f, 0.8f)},
                {0.45f, Sleeve(0.4f)},
                {0.85f, Rack(560, 0.1f, 0.5f)},
                {1.1f, Rack(600, 0.1f, 0.5f)},
                {1.5f, Rack(820, 0.07f, 1.1f)}})},
      {Sound::ShellInsert,
       {"shell insert", 0.45f, -24, kAtHand},
       Routine({{0, Sleeve(0.12f)}, {0.08f, Rack(850, 0.11f, 0.7f)}, {0.21f, Latch(1700, 0.5f)}})},
      {Sound::Pump,
       {"pump", 0.6f, -19, kAtHand},
       Routine({{0.03f, Rack(760, 0.13f, 0.9f)}, {0.25f, Rack(980, 0.11f, 1)}, {0.35f, Latch(1600, 0.4f)}})},
      {Sound::CrossbowReload,
       {"crossbow reload", 1.4f, -23, kAtHand},
       Routine({{0.05f, {{Creak, 0, 0.65f, 0.35f, 38, 95}}},
                {0.66f, Latch(1400, 1)},
                {0.9f, {{Scrape, 0, 0.2f, 0.2f, 1200, 1900}, {Knock, 0.19f, 0.06f, 0.6f, 620}}}})},
      {Sound::ArrowNock,
       {"arrow nock", 0.8f, -26, kAtHand},
       {{Scrape, 0, 0.32f, 0.3f, 900, 2100},
        {Knock, 0.42f, 0.06f, 0.7f, 700},
        {Knock, 0.56f, 0.04f, 1, 1300}}},
      {Sound::BowDraw,
       {"bow draw", 0.8f, -26, kAtHand},
       {{Creak, 0, 0.72f, 1, 26, 80}, {Scrape, 0.03f, 0.6f, 0.3f, 1100, 1700}}},
      {Sound::ServoLoop,
       {"servo", 1, -24, {}, Master::Loops},
       {{Whine, 0, 1, 1, 240}, {Whine, 0.5f, 1, 1, 240}}},
      {Sound::EmptyClick, {"empty click", 0.2f, -25, kAtHand}, Latch(2100, 1)},
      {Sound::WeaponReady,
       {"weapon ready", 0.55f, -25, kAtHand},
       Routine({{0, Sleeve(0.3f)}, {0.16f, Rack(1150, 0.1f, 0.7f)}, {0.32f, Latch(1900, 0.4f)}})},
      {Sound::WeaponSwitch,
       {"weapon switch", 0.45f, -26, kAtHand},
       Routine(
           {{0, Sleeve(0.3f)}, {0.05f, {{Whoosh, 0, 0.2f, 0.15f, 500, 1100}}}, {0.22f, Latch(1250, 0.5f)}})},
      {Sound::CaseDrop1, {"case drop 1", 0.4f, -30}, Case(3300)},
      {Sound::CaseDrop2, {"case drop 2", 0.4f, -30}, Case(3750)},
      {Sound::CaseDrop3, {"case drop 3", 0.4f, -30}, Case(2900)},
      {Sound::KnifeSwing,
       {"knife swing", 0.45f, -20},
       {{Whoosh, 0.04f, 0.26f, 1, 500, 2600},
        {Scrape, 0, 0.14f, 0.2f, 4200, 6500},
        {Chime, 0.1f, 0.3f, 0.05f, 4700}}},
      {Sound::GrenadeThrow,
       {"grenade throw", 1.2f, -23, kAtHand},
       Routine({{0.1f, Latch(2300, 0.8f)},
                {0.14f, {{Chime, 0, 0.3f, 0.25f, 3100}}},
                {0.4f, Sleeve(0.4f)},
                {0.75f, {{Whoosh, 0, 0.32f, 0.6f, 350, 1300}}}})},
  });
}

}  // namespace content
