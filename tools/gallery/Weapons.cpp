// Each weapon in the first level: at the hip, aimed, and as a strip of its handling. Then the other things
// that a hunter does, the last shot of a hunt frame by frame, and the pictures of the store.
#include "content/weapons/Weapons.h"

#include <fmt/core.h>

#include "game/KorvelGameplayKit/Scripts/Enemy/AnimalDamageManager.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/EnemyCollider.h"
#include "game/KorvelGameplayKit/Scripts/Enemy/GenericAnimal.h"
#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "game/KorvelGameplayKit/Scripts/UI/Tutorial.h"
#include "game/KorvelGameplayKit/Scripts/UI/UIManager.h"
#include "game/KorvelGameplayKit/Utils/Bullet.h"
#include "game/weapons/camerarotate.h"
#include "game/weapons/minigun.h"
#include "game/weapons/playercontroller.h"
#include "game/weapons/playerrotate.h"
#include "platform/rendering/ScreenCapture.h"
#include "platform/rendering/Texture.h"
#include "platform/ui/Sprite.h"
#include "tools/common/Hands.h"
#include "tools/common/Spotter.h"
#include "tools/gallery/ContactSheet.h"
#include "tools/gallery/Gallery.h"

namespace {

using Korvel::GameplayManager;
using Korvel::UIManager;

constexpr int kColumns = 4;

/// The first level under way with one weapon, and a strip of film to shoot it on.
class Outing : public Studio {
 public:
  // The weapon is set on the hub before the level loads, and Start is pressed only once it has
  // appeared. The constructor returns with the hunt running, so whatever a caller does next
  // already acts on a live level.
  explicit Outing(int weapon) : Studio(kUsualSize, std::string(content::kFirstScene)) {
    ReachMainMenu();
    Hub().weaponIndex = weapon;
    Hub().LoadLevel(0);
    WaitFor("Start");
    Hands::Press("Start");
    RunUntil([] { return Hub().levelStarted; });
    // The tutorial is switched off so that it does not lie over the pictures.
    UIManager::Instance()->inGameTutorial->Object().SetActive(false);
    Run(1.5f);
  }

  static GameplayManager& Hub() { return *GameplayManager::Instance(); }

  // The two frames let the game take in the stroke before the caller's next step.
  void Tap(Key key) {
    Hands::Stroke(key);
    Frames(2);
  }

  // Each picture is taken before its wait, so the first shows the moment of the call and the last
  // comes one interval before the end. Film(6, 1.5f) shoots at 0, 0.25 and so on up to 1.25
  // seconds, and returns at 1.5.
  void Film(int pictures, float seconds) {
    for (int i = 0; i < pictures; ++i) {
      strip.push_back(ScreenCapture::Capture());
      Run(seconds / pictures);
    }
  }

  // The turn is added to the present angles, because it is measured from where the camera looks
  // now. The sideways part goes to the player's body and the upright part to the camera alone.
  static void AimAt(Vec3 point) {
    playercontroller& player = *Hub().playerController;
    const Vec2 turn = Spotter::TurnTo(*player.mycamera, point);
    player.Object().Get<playerrotate>()->rotationX += turn.x;
    player.mycamera->Get<camerarotate>()->rotationY += turn.y;
  }

  std::vector<Bitmap> strip;
};

// The name is checked before the outing is made, so a picture that the filter leaves out costs no
// loading of the level. Weapon 3 gives "weapons-03-hip", "weapons-03-aimed" and
// "weapons-03-handling".
void ShootHandling(Gallery& gallery, int weapon) {
  const std::string name = fmt::format("weapons-{:02}", weapon);
  if (!gallery.Wants(name)) return;
  Outing outing(weapon);
  gallery.Shoot(name + "-hip");
  Hands::Hold(Key::MouseRight, true);
  outing.Run(1.2f);
  gallery.Shoot(name + "-aimed");

  // The minigun does nothing unless it is aimed.
  Hands::Hold(Key::MouseRight, static_cast<bool>(Scenes::FindFirst<minigun>()));
  outing.Run(0.5f);
  outing.Tap(Key::MouseLeft);
  outing.Film(6, 1);
  outing.Run(0.3f);
  outing.Tap(Key::R);
  outing.Film(6, 1.5f);
  outing.Run(2);
  outing.Tap(Key::V);
  outing.Run(0.12f);
  outing.Film(2, 0.25f);
  outing.Run(1);
  outing.Tap(Key::G);
  outing.Run(0.2f);
  outing.Film(2, 0.7f);
  // The four calls of Film above leave 6 + 6 + 2 + 2 = 16 pictures, which fill four rows of four.
  // Other counts there would leave the last row ragged.
  gallery.Hang(name + "-handling", ContactSheet(outing.strip, kColumns, 3));
}

void ShootFieldcraft(Gallery& gallery) {
  if (!gallery.Wants("weapons-field")) return;
  Outing outing(0);
  // The offset runs along the axes of the world, whichever way the player faces. Its point lies
  // below the player, to bring the shot down on the ground.
  Outing::AimAt(Outing::Hub().playerController->Object().Position() + Vec3{6, -4, 24});
  outing.Tap(Key::MouseLeft);
  outing.Run(0.25f);
  gallery.Shoot("weapons-field-dust");

  outing.Run(1.5f);
  outing.Tap(Key::G);
  // Waiting for the explosion itself, and not for a fixed time, keeps the picture right if the
  // grenade takes longer to go off.
  outing.RunUntil([] { return static_cast<bool>(Scenes::FindByName("Explosion")); });
  outing.Run(0.2f);
  gallery.Shoot("weapons-field-grenade");

  for (const Key key : {Key::W, Key::Shift}) Hands::Hold(key, true);
  outing.Run(0.6f);
  gallery.Shoot("weapons-field-sprint");

  // The keys stay held until they are released here, and the hunter would otherwise still be
  // sprinting in the last picture.
  for (const Key key : {Key::W, Key::Shift}) Hands::Hold(key, false);
  Outing::Hub().playerController->Damage(600);
  outing.Run(2);
  gallery.Shoot("weapons-field-wounded");
}

void ShootLastShot(Gallery& gallery, const std::string& name, int weapon) {
  if (!gallery.Wants(name)) return;
  Outing outing(weapon);
  // The list is copied, so the indexes below hold even if a death changes the hub's own list. All
  // but the first animal are killed, which makes the next kill the last of the hunt. The level
  // must have spawned at least one.
  const auto animals = Outing::Hub().spawnedEnemies;
  for (size_t i = 1; i < animals.size(); ++i) animals[i]->Get<Korvel::AnimalDamageManager>()->Dead(nullptr);
  const auto& quarry = *animals.front()->Get<Korvel::GenericAnimal>();

  Hands::Hold(Key::MouseRight, true);
  outing.Run(1.5f);
  // The condition does the work itself. Each try aims afresh, since the quarry may have moved,
  // runs frames so that the new angles take effect, and then fires. It ends once a bullet exists.
  outing.RunUntil([&] {
    Outing::AimAt(Spotter::BestSpot(*Outing::Hub().playerController->mycamera, quarry));
    outing.Frames();
    outing.Tap(Key::MouseLeft);
    return static_cast<bool>(Scenes::FindFirst<Bullet>());
  });
  const auto bullet = Scenes::FindFirst<Bullet>();
  // The strip's length depends on the flight: two pictures here, one for each round until the hit,
  // then three more. A flight of three rounds gives eight pictures, or two full rows.
  outing.Film(2, 0.8f);
  gallery.Shoot(name + "-flight");
  while (!bullet->HasHit()) outing.Film(1, 0.36f);
  outing.Film(1, 0.3f);
  gallery.Shoot(name + "-kill");
  outing.Film(2, 0.8f);
  gallery.Hang(name + "-strip", ContactSheet(outing.strip, kColumns, 3));
}

// The main program finds this album through Album::All(). The store's pictures come after an early
// return, so a step added below them would be skipped whenever the filter leaves them out.
const Album album("weapons", [](Gallery& gallery) {
  for (int weapon = 0; weapon < content::kWeaponCount; ++weapon) ShootHandling(gallery, weapon);
  ShootFieldcraft(gallery);
  ShootLastShot(gallery, "weapons-shot-bullet", 0);
  ShootLastShot(gallery, "weapons-shot-arrow", 1);
  ShootLastShot(gallery, "weapons-shot-sabot", 6);

  if (!gallery.Wants("weapons-pictures")) return;
  const Studio studio;
  std::vector<Bitmap> pictures;
  for (const auto& weapon : content::MakeWeaponCatalogue()) {
    pictures.push_back(weapon->weaponSpriteForDisplay.texture->Pixels());
  }
  gallery.Hang("weapons-pictures", ContactSheet(pictures, kColumns, 1, Rgb(0x1b3d2f)));
});

}  // namespace
