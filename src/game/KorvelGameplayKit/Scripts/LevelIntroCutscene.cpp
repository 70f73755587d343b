/*
 * Runs a level's opening from scene load to the start of the hunt. On creation it hides the video,
 * the requirements panel and the preview; on the first frame it collects the scene's animals and
 * hides them too. `LoadAnimalViewCutscene` then swaps the player's rig for the preview, and
 * `CloseAndStartLevel` swaps it back and wakes the animals. `playHasStarted` is shared with the
 * video's timer, so that a late `OFF_Cutscene` cannot reopen the preview.
 */
#include "game/KorvelGameplayKit/Scripts/LevelIntroCutscene.h"

#include <fmt/core.h>

#include "game/KorvelGameplayKit/Scripts/Enemy/GenericAnimal.h"
#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "game/KorvelGameplayKit/Scripts/Social/GAManager.h"
#include "game/KorvelGameplayKit/Scripts/UI/UIManager.h"
#include "game/weapons/playercontroller.h"
#include "platform/audio/AudioSource.h"
#include "platform/rendering/VideoPlayer.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"

namespace Korvel {
namespace {

// Gain relative to full volume: 0 dB leaves the sound as it is, while -7 dB brings its amplitude
// down to about 45%.
constexpr float kNormalDecibels = -7;
constexpr float kKillXDecibels = 0;

}  // namespace

void LevelIntroCutscene::OnCreate() {
  if (startingCutscene) startingCutscene->Object().SetActive(false);
  levelInfoCanvas->SetActive(false);
  animalViewObj->SetActive(false);
  bgAS = Object().GetInChildren<AudioSource>();
  if (bgAS) {
    // The music has to wait for `PlayBackgroudMusics`, so enabling the object must not start it.
    bgAS->playOnEnable = false;
    bgAS->loop = true;
  }
  UIManager::Instance()->Is_FTF_Done = true;
}

void LevelIntroCutscene::OnFirstFrame() {
  // The list is filled before the animals are hidden, since a search finds active objects only.
  // Every later toggle and count works from this list.
  animals = Scenes::FindAll<GenericAnimal>();
  ToggleLevelAnimals(false);
  CanEnableAnimalLight();
  // Time settings are global and outlast a scene, so normal speed is set here whatever was in
  // force before.
  Time::SetScale(1);
  Time::SetFixedStep(Time::kNormalFixedStep);
}

// An animal destroyed since the first frame leaves an empty reference, which is skipped. When
// showing, the order matters: the object is made active and `viewAnimal` is cleared, so `Init`
// runs on an active animal that already has the flag down.
void LevelIntroCutscene::ToggleLevelAnimals(bool show) {
  for (const auto& animal : animals) {
    if (!animal) continue;
    animal->Object().SetActive(show);
    if (!show) continue;
    animal->viewAnimal = false;
    animal->Init();
  }
}

void LevelIntroCutscene::CanEnableAnimalLight() {
  if (auto light = Scenes::FindByName("AnimalLight")) light->SetActive(isNightMode);
}

// Counts the references that are still alive and not marked as extra: of six animals with one
// extra and one destroyed, the result is 4. Before the first frame the list is empty and the
// result is 0.
int LevelIntroCutscene::GetLevelAnimalsLength() const {
  const auto counts = [](const Ref<GenericAnimal>& animal) { return animal && !animal->extraAnimalORBird; };
  return static_cast<int>(std::ranges::count_if(animals, counts));
}

// The goal is the caller's number, while the shot counts come from the hub's `CurrentLevel`, which
// must be set by now. A goal of 3 with two head shots gives "Hunt 3 Animals/Birds" and, below it,
// "Required Head Shots: 2". Lung shots follow on the same line, after tabs.
void LevelIntroCutscene::UpdateInitialInfoUI(int totalAnimalsToHunt) {
  const Level& level = *GameplayManager::Instance()->CurrentLevel;
  std::string levelText = fmt::format("**LEVEL REQUIREMENTS** \nHunt {} Animals/Birds", totalAnimalsToHunt);
  if (level.headshotlevel) levelText += fmt::format("\nRequired Head Shots: {}", level.headshotCount);
  if (level.lungsshotLevel) levelText += fmt::format("\t\tRequired Lung Shots: {}", level.lungshotCount);
  if (level.aiAdjustable) levelText += "\nBe carefull, some animals can attack!";
  levelInfoText->text = std::move(levelText);
}

void LevelIntroCutscene::StartCutscene() {
  wantToPlayCutscen = false;
  LoadAnimalViewCutscene();
}

void LevelIntroCutscene::LoadAnimalViewCutscene() {
  levelInfoCanvas->SetActive(true);
  // The second time round the rig is hidden already, and a search would not find it.
  if (!player) player = Scenes::FindFirst<playercontroller>()->Object().Root();
  player->SetActive(false);
  animalViewObj->SetActive(true);
  PlayBackgroudMusics();
}

// The two mixer groups exclude each other: one is silenced and the other raised. Both are set on
// each call, because the mixer may still hold the levels of the other scenario.
void LevelIntroCutscene::PlayBackgroudMusics() {
  if (bgAS) bgAS->Play();
  auto hub = GameplayManager::Instance();
  if (hub->IsKillXEnemiesScenario()) {
    gameplayAudioMixer->SetDecibels(gameplayNormalMixerParam, AudioMixer::kSilentDecibels);
    gameplayAudioMixer->SetDecibels(killxAnimalsMixerParam, kKillXDecibels);
  } else {
    gameplayAudioMixer->SetDecibels(killxAnimalsMixerParam, AudioMixer::kSilentDecibels);
    gameplayAudioMixer->SetDecibels(gameplayNormalMixerParam, kNormalDecibels);
  }
  if (hub->afterLevelEndAS) hub->afterLevelEndAS->Stop();
  for (const auto& source : allAudioSources) source->Play();
}

void LevelIntroCutscene::StopAllAudioSources() {
  for (const auto& source : allAudioSources) source->Stop();
}

// Needs `LoadAnimalViewCutscene` to have run, as that is what fills `player`.
void LevelIntroCutscene::CloseAndStartLevel() {
  playHasStarted = true;
  levelInfoCanvas->SetActive(false);
  UIManager::Instance()->ShowInGameLevelUI();
  player->SetActive(true);
  animalViewObj->SetActive(false);
  ToggleLevelAnimals(true);
  GAManager::Instance()->NewProgressionEvent(ProgressionStatus::Start, "Level NO_",
                                             GameplayManager::Instance()->CurrentLevel->ToString(),
                                             "Level Start");
}

// The end of the video is a timer as long as the clip, not an event from the player, so it fires
// even after a skip.
void LevelIntroCutscene::ShowCutscene1() {
  startingCutscene->Object().SetActive(true);
  CallAfter("OFF_Cutscene", startingCutscene->clip->length, &LevelIntroCutscene::OFF_Cutscene);
}

void LevelIntroCutscene::SkipAndLoadLevel() { LoadAnimalViewCutscene(); }

void LevelIntroCutscene::OFF_Cutscene() {
  startingCutscene->Object().SetActive(false);
  // A skipped video still runs out, perhaps in the middle of the hunt.
  if (!playHasStarted) LoadAnimalViewCutscene();
}

}  // namespace Korvel
