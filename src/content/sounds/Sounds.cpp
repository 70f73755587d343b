/*
 * Collects the game's clips into one catalogue on first use and answers lookups from it. Clips go
 * in as recipes whose samples are made only when needed, so filling the catalogue is cheap, and
 * `PrepareSounds` then hands them all to `Audio`.
 */
#include "content/sounds/Catalogue.h"
#include "platform/audio/Audio.h"

namespace content {
namespace {

const Catalogue& TheCatalogue() {
  static const Catalogue catalogue = [] {
    Catalogue all;
    all.AddShots();
    all.AddHandling();
    all.AddSteps();
    all.AddVoices();
    all.AddAmbience();
    all.AddMusic();
    all.AddScreenSounds();
    return all;
  }();
  return catalogue;
}

}  // namespace

void Catalogue::Add(const std::vector<Effect>& effects) {
  for (const Effect& effect : effects) {
    // Copies the strokes, because the recipe may run long after `effects` is gone.
    sounds[effect.sound] = synth::MakeClip(effect.master, [strokes = effect.strokes](Rng& rng) {
      return synth::Mix{{synth::Strike(strokes, rng)}};
    });
  }
}

AudioClipPtr ClipOf(Sound sound) { return TheCatalogue().sounds.at(sound); }

AudioClipPtr CallOf(Family family, Call call) { return TheCatalogue().calls.at({family, call}); }

std::vector<AudioClipPtr> AllClips() {
  std::vector<AudioClipPtr> clips;
  for (const auto& [sound, clip] : TheCatalogue().sounds) clips.push_back(clip);
  for (const auto& [call, clip] : TheCatalogue().calls) clips.push_back(clip);
  return clips;
}

void PrepareSounds() {
  for (const AudioClipPtr& clip : AllClips()) Audio::Prepare(clip);
}

}  // namespace content
