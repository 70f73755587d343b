/*
 * Starts and stops the looping menu music on the object's own audio source, which `OnCreate` must
 * have found first.
 */
#include "game/KorvelGameplayKit/Scripts/UI/BackgroundMusic.h"

#include "game/KorvelGameplayKit/Scripts/UI/SettingsUI.h"
#include "game/KorvelGameplayKit/Scripts/UI/UIManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"

void BackgroundMusic::OnCreate() { myAudioSource = Object().Get<AudioSource>(); }

void BackgroundMusic::PlayBGMusic() {
  const auto ui = Korvel::UIManager::Instance();
  // A call while music is playing keeps the current clip, so repeated calls neither restart nor
  // change it.
  if (!ui || !ui->settingsUI->musicOn || myAudioSource->IsPlaying()) return;
  myAudioSource->clip = Random::Pick(backgroundMusics);
  myAudioSource->loop = true;
  myAudioSource->Play();
}

void BackgroundMusic::StopBGMusic() {
  myAudioSource->loop = false;
  myAudioSource->Stop();
}
