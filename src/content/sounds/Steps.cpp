// Feet, hooves, paws and wings. Each stroke is {kind, at, seconds, gain, hertz, and where a sweep ends}.
#include "content/sounds/Catalogue.h"

namespace content {
namespace {

using namespace synth;
using enum Stroke::Kind;
using Strokes = std::vector<Stroke>;

/// A foot coming down at time 0.
const Strokes kBoot = {{Thump, 0, 0.11f, 0.7f, 150, 70},
                       {Blast, 0, 0.09f, 0.6f, 900, 300},
                       {Crunch, 0.005f, 0.13f, 0.5f, 1700},
                       {Crunch, 0.07f, 0.16f, 0.3f, 3000}};
const Strokes kHoof = {
    {Knock, 0, 0.07f, 0.7f, 310}, {Thump, 0, 0.1f, 1, 190, 85}, {Crunch, 0, 0.08f, 0.3f, 1900}};
const Strokes kPaw = {{Blast, 0, 0.09f, 1, 600, 220}, {Crunch, 0, 0.11f, 0.4f, 2300}};
const Strokes kHeavyFoot = {
    {Thump, 0, 0.2f, 1, 130, 52}, {Blast, 0, 0.16f, 0.8f, 700, 160}, {Crunch, 0, 0.14f, 0.25f, 1400}};
const Strokes kWing = {{Whoosh, 0, 0.14f, 1, 900, 330}, {Crunch, 0.03f, 0.08f, 0.25f, 2600}};

/// `foot` at each of `times`, never twice quite alike.
Strokes Gait(const Strokes& foot, std::initializer_list<float> times, float pitch = 1) {
  Rng rng(times.size());
  Strokes all;
  for (const float time : times) {
    const float tone = pitch * rng.Range(0.88f, 1.12f);
    const float weight = rng.Range(0.75f, 1.0f);
    for (const Stroke& part : foot) {
      all.push_back(
          {part.kind, time + part.at, part.seconds, part.gain * weight, part.hz * tone, part.endHz * tone});
    }
  }
  return all;
}

}  // namespace

void Catalogue::AddSteps() {
  Add({
      {Sound::WalkLoop,
       {"walk", 2.76f, -29, {}, Master::Loops},
       Gait(kBoot, {0.02f, 0.48f, 0.94f, 1.4f, 1.86f, 2.32f})},
      {Sound::RunLoop,
       {"run", 1.8f, -25, {}, Master::Loops},
       Gait(kBoot, {0.02f, 0.32f, 0.62f, 0.92f, 1.22f, 1.52f}, 1.1f)},
      {Sound::CrouchLoop,
       {"crouch", 2.8f, -35, {}, Master::Loops},
       Gait(kBoot, {0.02f, 0.72f, 1.42f, 2.12f}, 0.85f)},
      {Sound::Jump,
       {"jump", 0.3f, -30},
       {{Crunch, 0, 0.12f, 1, 1600}, {Whoosh, 0.02f, 0.25f, 0.6f, 450, 900}}},
      {Sound::Land, {"land", 0.35f, -25}, Gait(kBoot, {0, 0.035f}, 0.8f)},

      // An animal waits an eighth of a second between these, which makes each one stride of a gallop.
      {Sound::HoofStep1, {"hooves 1", 0.28f, -21}, Gait(kHoof, {0, 0.075f, 0.16f})},
      {Sound::HoofStep2, {"hooves 2", 0.28f, -22}, Gait(kHoof, {0, 0.085f, 0.155f}, 0.92f)},
      {Sound::PawStep1, {"paws 1", 0.24f, -25}, Gait(kPaw, {0, 0.09f})},
      {Sound::PawStep2, {"paws 2", 0.24f, -26}, Gait(kPaw, {0, 0.1f}, 0.88f)},
      {Sound::HeavyStep1, {"heavy feet 1", 0.36f, -20}, Gait(kHeavyFoot, {0, 0.13f})},
      {Sound::HeavyStep2, {"heavy feet 2", 0.36f, -21}, Gait(kHeavyFoot, {0, 0.145f}, 0.9f)},
      {Sound::WingBeat1, {"wings 1", 0.18f, -26}, kWing},
      {Sound::WingBeat2, {"wings 2", 0.18f, -27}, Gait(kWing, {0}, 0.88f)},
  });
}

}  // namespace content
