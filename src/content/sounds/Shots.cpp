// Gunfire and explosions: a crack, a body that hits the chest, and the valley's answer.
#include "content/sounds/Catalogue.h"

namespace content {
namespace {

using namespace synth;
using enum Stroke::Kind;

struct Report {
  Sound sound;
  const char* name;
  float seconds;
  float loudness;
  /// The bullet's snap.
  float crack;
  /// The powder's burst: how bright it starts, and how long it lasts.
  float blastHz;
  float blastSeconds;
  float thumpHz;
  /// How much the land gives back. Rapid fire has little, or it would pile up into a roar.
  float echo;
  /// When a self-loader's action slams shut; 0 for none.
  float actionAt = 0;
};

// clang-format off
constexpr Report kReports[] = {
  // sound                    name              length  loud  crack  blast Hz, s   thump  echo   action
  {Sound::HuntingRifleShot,  "hunting rifle",   2.2f,   -10,  0.9f,  6500, 0.42f,  62,    0.26f},
  {Sound::MarksmanRifleShot, "marksman rifle",  2.2f,   -10,  1.2f,  9000, 0.33f,  74,    0.30f},
  {Sound::ShotgunShot,       "shotgun",         1.8f,   -9,   0.4f,  4200, 0.55f,  54,    0.20f},
  {Sound::CarbineShot,       "carbine",         1.1f,   -14,  1.0f,  8000, 0.20f,  92,    0.11f, 0.055f},
  {Sound::AssaultRifleShot,  "assault rifle",   1.1f,   -13,  0.8f,  6000, 0.24f,  80,    0.12f, 0.065f},
  {Sound::HeavyRifleShot,    "heavy rifle",     2.8f,   -8,   1.0f,  5500, 0.70f,  44,    0.34f, 0.140f},
  {Sound::MachineGunShot,    "machine gun",     1.0f,   -13,  0.6f,  4800, 0.26f,  66,    0.10f, 0.045f},
  {Sound::MinigunShot,       "minigun",         0.6f,   -16,  0.7f,  6500, 0.14f,  86,    0.05f, 0.025f},
  {Sound::ThumperShot,       "thumper",         2.2f,   -8,   0.3f,  3000, 0.70f,  46,    0.26f},
  {Sound::Explosion1,        "explosion",       3.0f,   -8,   0.4f,  3200, 1.70f,  36,    0.30f},
  {Sound::Explosion2,        "deep explosion",  3.0f,   -8,   0.3f,  2300, 2.10f,  31,    0.34f},
};
// clang-format on

/// How hard the layers are pressed together. Overdrive is what makes a bang sound loud at any volume.
constexpr float kDrive = 2.2f;

Mix Fire(const Report& report, Rng& rng) {
  const float seconds = report.blastSeconds;
  const Stroke bang[] = {
      {Crack, 0, 0.05f, report.crack, 3800},
      {Blast, 0.001f, seconds, 1.2f, report.blastHz, 320},
      {Crack, 0.001f, seconds * 0.6f, 0.8f, report.thumpHz * 11, report.thumpHz * 4},
      {Thump, 0.002f, seconds * 0.9f, 0.8f, report.thumpHz * 3.6f, report.thumpHz},
  };
  Wave wave = Strike(bang, rng);
  for (float& sample : wave) sample = std::tanh(sample * kDrive);

  Add(wave, Strike({Rumble, 0, report.seconds * 0.9f, 1, 1300, 160}, rng), 0.03f, report.echo);
  if (report.actionAt > 0)
    Add(wave, Strike({Clack, 0, 0.07f, 1, report.thumpHz * 17}, rng), report.actionAt, 0.2f);
  return {{wave}};
}

}  // namespace

void Catalogue::AddShots() {
  for (const Report& report : kReports) {
    const Space valley{
        .seconds = report.seconds, .wetness = report.echo * 0.6f, .brightHz = 2500, .echo = report.echo};
    sounds[report.sound] = MakeClip({report.name, report.seconds, report.loudness, valley},
                                    [&report](Rng& rng) { return Fire(report, rng); });
  }

  const Space clearing{.seconds = 0.6f, .wetness = 0.1f};
  Add({
      {Sound::CrossbowShot,
       {"crossbow", 0.7f, -15, clearing},
       {{Clack, 0, 0.04f, 0.5f, 1900},
        {Knock, 0.012f, 0.14f, 1, 240},
        {Twang, 0.012f, 0.4f, 0.8f, 118},
        {Thump, 0.012f, 0.16f, 0.6f, 210, 80},
        {Whoosh, 0.02f, 0.3f, 0.3f, 4200, 1300}}},
      {Sound::BowShot,
       {"bow", 0.7f, -16, clearing},
       {{Twang, 0, 0.55f, 1, 92}, {Knock, 0.004f, 0.1f, 0.5f, 190}, {Whoosh, 0, 0.36f, 0.4f, 3400, 900}}},
  });
}

}  // namespace content
