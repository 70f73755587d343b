// The shipped game's screens and popups, and the HUD in a hunt, at three shapes of screen.
#include <fmt/core.h>

#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "platform/prefs/Prefs.h"
#include "tools/common/Hands.h"
#include "tools/common/ScreenTour.h"
#include "tools/gallery/Gallery.h"

namespace {

using Korvel::GameplayManager;

// Keeps one game running through all the pictures of one screen size. The menus come first, as
// they wait for the game to finish loading; the hunts then load their levels into the same game.
class Sitting {
 public:
  Sitting(Gallery& gallery, Vec2 size)
      : gallery_(gallery),
        prefix_(fmt::format("screens-{}x{}-", size.x, size.y)),
        studio_(size, std::string(content::kFirstScene)) {}

  void ShootMenus() {
    // Written before any time is run, so that loading leads to the menu with its Play button and
    // not to the film.
    Prefs::SetInt(GameplayManager::INTRO_CUTSCENE, 0);
    studio_.Run(3);
    Shoot("loading");
    WaitFor("Play");
    // The tour walks through the screens itself and calls back, once to let a screen settle and
    // once to picture it.
    ScreenTour::Run([this] { Settle(); }, [this](const std::string& name) { Shoot(name); });
  }

  void ShootFirstHunt() {
    Start(0, "intro");
    Shoot("hud-tutorial");
  }

  /// The first level that asks for head shots, where the HUD has most to show.
  void ShootScopedHunt() {
    const auto hub = GameplayManager::Instance();
    // The iterator's offset is the level's index, counted from 0. At least one level must have
    // headshotlevel set.
    const auto level =
        std::ranges::find_if(hub->levelSceneData, [](auto& entry) { return entry.level->headshotlevel; });
    // The weapon is chosen before the level loads, as in the other albums.
    hub->UpdateCurrentPlayerPrefab(GameplayManager::kGiftWeapon);
    Start(static_cast<int>(level - hub->levelSceneData.begin()), "intro-head-shots");
    Hands::Hold(Key::MouseRight, true);
    Settle();
    Shoot("hud-scope");
    ToggleXRay();
    Shoot("hud-x-ray");
    // Switches the x-ray off again, so the touch picture is taken without it.
    ToggleXRay();
    Hands::Hold(Key::MouseRight, false);
    // Comes last because the finger is never lifted.
    Input::PostFinger(0, Input::FingerPhase::Down, Screen::Size() / 2.0f);
    Settle();
    Shoot("hud-touch");
  }

 private:
  void Shoot(const std::string& name) { gallery_.Shoot(prefix_ + name); }

  void Settle() {
    // Closing a card may uncover or bring up another, so it waits again after each one and ends on
    // the first pass that finds none.
    do {
      studio_.Run(0.7f);
    } while (Hands::CloseServiceCard());
  }

  void ToggleXRay() {
    Hands::Stroke(Key::X);
    Settle();
  }

  void WaitFor(const char* control) {
    studio_.WaitFor(control);
    Settle();
  }

  void Start(int level, const std::string& introName) {
    GameplayManager::Instance()->LoadLevel(level);
    WaitFor("Start");
    Shoot(introName);
    Hands::Press("Start");
    studio_.Run(2);
  }

  Gallery& gallery_;
  std::string prefix_;
  Studio studio_;
};

const Album album("screens", [](Gallery& gallery) {
  for (const Vec2 size : ScreenTour::kScreenSizes) {
    // Skips starting a game for a size nobody asked for. A filter for a single picture still plays
    // all three parts, and Gallery::Shoot drops the rest.
    if (!gallery.Wants(fmt::format("screens-{}x{}", size.x, size.y))) continue;
    Sitting sitting(gallery, size);
    sitting.ShootMenus();
    sitting.ShootFirstHunt();
    sitting.ShootScopedHunt();
  }
});

}  // namespace
