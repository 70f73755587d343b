// Where the tables of this folder put their clips. The rest of the game goes through Sounds.h.
#pragma once

#include <map>

#include "content/sounds/Sounds.h"
#include "content/sounds/synth/Master.h"
#include "content/sounds/synth/Stroke.h"

namespace content {

struct Catalogue {
  std::map<Sound, AudioClipPtr> sounds;
  std::map<std::pair<Family, Call>, AudioClipPtr> calls;

  /// An effect that is nothing but layered strokes.
  struct Effect {
    Sound sound;
    synth::Master master;
    std::vector<synth::Stroke> strokes;
  };
  void Add(const std::vector<Effect>& effects);

  void AddShots();
  void AddHandling();
  void AddSteps();
  void AddVoices();
  void AddAmbience();
  void AddMusic();
  void AddScreenSounds();
};

}  // namespace content
