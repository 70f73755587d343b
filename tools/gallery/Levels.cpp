// Levels as the player meets them: the intro, the first view, the pause, the trophy and the missed shot.
#include <fmt/core.h>

#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "game/KorvelGameplayKit/Scripts/UI/UIManager.h"
#include "platform/application/Application.h"
#include "tools/common/Hands.h"
#include "tools/gallery/Gallery.h"

namespace {

using Korvel::GameplayManager;
using Korvel::UIManager;

// `number` counts from 1, while LoadLevel counts from 0. `lost` picks the ending: the pause and
// the missed shot, or the trophy.
void ShootLevel(Gallery& gallery, int number, bool lost) {
  // Padded to three digits so that a filter for level 5 does not also take level 50.
  const std::string name = fmt::format("levels-{:03}", number);
  if (!gallery.Wants(name)) return;
  Studio studio(Studio::kUsualSize, std::string(content::kFirstScene));
  studio.ReachMainMenu();

  const auto hub = GameplayManager::Instance();
  hub->LoadLevel(number - 1);
  studio.WaitFor("Start");
  studio.Run(1);
  gallery.Shoot(name + "-intro");

  Hands::Press("Start");
  // A level of this kind needs longer for its animals to arrive, and the trophy below needs at
  // least one.
  studio.Run(hub->IsKillXEnemiesScenario() ? 9 : 1.5f);
  gallery.Shoot(name + "-start");

  if (lost) {
    UIManager::Instance()->UpdateUI(Korvel::UIState::PAUSED);
    studio.WaitFor("Resume");
    studio.Run(0.5f);
    gallery.Shoot(name + "-paused");

    // The failure is started directly, so no shot has to be fired.
    hub->StartSequence(hub->LevelFailed(Korvel::LevelFailType::ENEMY_FARAR));
    studio.Run(2.8f);
    gallery.Shoot(name + "-missed");
    return;
  }
  // Set before the damage is sent, so that they already hold when the animal dies.
  hub->SetHeadshotCount(0);
  hub->SetLungshotCount(0);
  hub->currentLevelBirdsToKill = 1;
  hub->spawnedEnemies.front()->Send("Damage", 1000);
  studio.Run(3.4f);
  gallery.Shoot(name + "-trophy");
}

// The two lists share no level; otherwise the second run would overwrite the first one's intro and
// start pictures.
const Album album("levels", [](Gallery& gallery) {
  for (const int number : {1, 3, 5, 6, 8, 9, 11, 12, 15, 50}) ShootLevel(gallery, number, false);
  for (const int number : {4, 10}) ShootLevel(gallery, number, true);
});

}  // namespace
