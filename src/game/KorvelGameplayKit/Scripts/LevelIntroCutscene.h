// The moments between a level's scene loading and the start of play.
//
// It hides the scene's animals, shows a preview with the level's requirements while the player's rig is
// hidden, starts the music and ambience, and hands over to play when the start button is pressed.
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Component.h"

class AudioMixer;
class AudioSource;
class Text;
class VideoPlayer;

namespace Korvel {

class GenericAnimal;

class LevelIntroCutscene : public Component {
 public:
  static constexpr const char* gameplayNormalMixerParam = "GameplayNormalVolume";
  static constexpr const char* killxAnimalsMixerParam = "KillxAnimalsVolume";

  /// Keeps the scene's "AnimalLight" on.
  bool isNightMode = false;
  bool wantToPlayCutscen = false;
  /// Optional.
  Ref<VideoPlayer> startingCutscene;
  /// The requirements panel with the start button.
  Ref<SceneObject> levelInfoCanvas;
  Ref<Text> levelInfoText;
  /// The preview, with its own camera.
  Ref<SceneObject> animalViewObj;
  std::shared_ptr<AudioMixer> gameplayAudioMixer;
  /// The ambience.
  std::vector<Ref<AudioSource>> allAudioSources;

  /// The scene's animals, found on the first frame.
  const std::vector<Ref<GenericAnimal>>& Animals() const { return animals; }
  /// How many of them count toward the goal.
  int GetLevelAnimalsLength() const;
  void UpdateInitialInfoUI(int totalAnimalsToHunt);

  void StartCutscene();
  void LoadAnimalViewCutscene();
  /// The start button.
  void CloseAndStartLevel();
  /// The video's buttons, and its end.
  void ShowCutscene1();
  void SkipAndLoadLevel();
  void OFF_Cutscene();

  /// Showing the animals also starts them.
  void ToggleLevelAnimals(bool show);
  void CanEnableAnimalLight();
  void PlayBackgroudMusics();
  void StopAllAudioSources();

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  std::vector<Ref<GenericAnimal>> animals;
  Ref<AudioSource> bgAS;
  Ref<SceneObject> player;
  bool playHasStarted = false;
};

}  // namespace Korvel
