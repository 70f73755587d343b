/*
 * Plays the game once with each weapon to see that it can win a level and that its shot goes where
 * the aim shows. The chosen weapon is set on the hub after launch and before the level is entered,
 * and the tests then drive the game through simulated hands. Separate tests cover the fall of a
 * killed player's view and the catalogue's names, unlocking terms and pictures, the last without
 * starting a game.
 */
#include "content/weapons/Weapons.h"

#include <set>

#include "content/weapons/WeaponModel.h"
#include "game/weapons/WeaponController.h"
#include "game/weapons/playercontroller.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/Texture.h"
#include "tests/support/GameTest.h"
#include "tools/common/Hands.h"

namespace {

class EveryWeapon : public GameTest, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Launch();
    Hub().weaponIndex = GetParam();
    EnterLevel(0);
  }
};

TEST_P(EveryWeapon, WinsALevel) {
  Hunt();
  // The hunt began on level 0, so a win moves the number to 1.
  EXPECT_EQ(Hub().CurrentLevelNo, 1);
}

TEST_P(EveryWeapon, ShowsWhereItsShotGoesWhenAimed) {
  Hands::Hold(Key::MouseRight, true);
  // Time for the weapon to come up to the eye before anything is measured.
  Run(2.5f);
  WeaponController& weapon = *Scenes::FindFirst<WeaponController>();
  const Vec2 middle = Screen::Size() / 2.0f;
  // A point 100 units along the firing ray, projected by the main camera, must fall on the middle
  // of the screen.
  const Vec3 mark = weapon.rayfirer->Position() + weapon.rayfirer->Forward() * 100.0f;
  EXPECT_LT(glm::distance(Vec2(Camera::Main()->WorldToScreen(mark)), middle), 0.5f);

  const auto reticle = weapon.Object().FindDescendant(content::part::kReticle);
  // Exactly one of the two must exist: the check fails both when neither is there and when a
  // reticle comes together with the overlay.
  ASSERT_NE(static_cast<bool>(reticle), Hub().IsScopeWeaponSelected().overlay) << "a reticle or the overlay";
  if (!reticle) return;
  // The reticle is projected by the weapon's own camera, not by the main one.
  EXPECT_LT(glm::distance(Vec2(weapon.weaponcamera->WorldToScreen(reticle->Position())), middle), 1);
}

INSTANTIATE_TEST_SUITE_P(, EveryWeapon, testing::Range(0, content::kWeaponCount));

using PlayerRigTest = GameTest;

TEST_F(PlayerRigTest, AKilledPlayerSeesTheGroundComeUp) {
  Launch();
  EnterLevel(0);
  Run(1);
  const SceneObject& eye = Camera::Main()->Object();
  // The height is taken before the damage, so the drop is measured from this level's own ground.
  const float standing = eye.Position().y;
  Hub().playerController->Damage(5000);
  Run(0.7f);
  EXPECT_LT(eye.Position().y, standing - 1);
}

TEST(WeaponCatalogue, OnlyTheFirstIsFreeAndEachHasItsOwnNameAndAWholePicture) {
  const auto catalogue = content::MakeWeaponCatalogue();
  std::set<std::string> names;
  for (const auto& weapon : catalogue) {
    SCOPED_TRACE(weapon->weaponName);
    EXPECT_TRUE(names.insert(weapon->weaponName).second) << "the name is its key in the saves";
    EXPECT_EQ(weapon->isFree, weapon == catalogue.front());
    EXPECT_TRUE(weapon->isFree || weapon->totalAdsToUnlock > 0);

    const Bitmap& picture = weapon->weaponSpriteForDisplay.texture->Pixels();
    int covered = 0, cutOff = 0;
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        if (picture.At(x, y).a == 0) continue;
        ++covered;
        // A visible pixel on the outermost row or column means that the weapon runs out of the
        // picture.
        cutOff += x == 0 || y == 0 || x == picture.width - 1 || y == picture.height - 1;
      }
    }
    EXPECT_GT(covered, 3000);
    EXPECT_EQ(cutOff, 0);
  }
}

}  // namespace
