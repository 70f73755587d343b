/*
 * Checks the weapon store and its vehicle panel: browsing, buying, selecting and what is kept for
 * the next run. The tests mix button presses with direct calls on StoreUI, which lets them try a
 * purchase even when the Buy button cannot be pressed. Coins, ownership and the weapon in use are
 * read from the Hub, and saved values from Prefs.
 */
#include "game/KorvelGameplayKit/Scripts/UI/StoreUI.h"
#include "game/KorvelGameplayKit/Scripts/UI/VehicleData.h"
#include "game/KorvelGameplayKit/Scripts/UI/VehiclesUI.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/support/GameTest.h"

namespace {

class StoreTest : public GameTest {
 protected:
  static Korvel::StoreUI& Store() { return *Screens().storeUIScript; }
  static Korvel::PlayerWeaponData& Weapon(int index) { return *Hub().weaponsData.at(index); }
};

TEST_F(StoreTest, BrowsingWrapsRoundAndShowsOneWeaponWithItsStats) {
  Launch();
  Press("Store");
  EXPECT_TRUE(Sees("Selected"));
  // The store opens on weapon 0, so one step back wraps round to the last weapon, and the step
  // forward further down returns to 0.
  Press("Previous weapon");
  const int last = static_cast<int>(Hub().weaponsData.size()) - 1;
  const Korvel::WeaponInfo::Stats& stats = Korvel::WeaponInfo::weaponsData.at(last);
  EXPECT_FALSE(Sees("Selected"));
  EXPECT_TRUE(Sees(Weapon(last).weaponName));
  EXPECT_FLOAT_EQ(Store().accuracyInfo.weaponSlider->GetValue(), stats.accuracy);
  EXPECT_FLOAT_EQ(Store().fireRateInfo.weaponSlider->GetValue(), stats.fireRate);
  EXPECT_FLOAT_EQ(Store().zoomingInfo.weaponSlider->GetValue(), stats.zooming);
  EXPECT_FLOAT_EQ(Store().damageInfo.weaponSlider->GetValue(), stats.damage);
  ASSERT_EQ(Store().weapons.size(), Hub().weaponsData.size());
  for (int i = 0; i <= last; ++i) EXPECT_EQ(Store().weapons[i]->IsActive(), i == last);
  EXPECT_FALSE(CanPress("Select"));
  Press("Next weapon");
  EXPECT_EQ(Store().GetCurrentIndex(), 0);
}

TEST_F(StoreTest, APurchaseTakesThePriceOnceAndIsSavedWhole) {
  Launch();
  const int price = Weapon(1).coinsPrice;
  // One coin short: calling the purchase directly must still be refused, not just hidden by the
  // button.
  Hub().AddCoins(price - 1);
  Press("Store");
  Press("Weapon 2");
  Store().PurchaseWeaponWithCoins();
  EXPECT_FALSE(Weapon(1).IsUnlocked());
  EXPECT_FALSE(CanPress("Buy"));

  Hub().AddCoins(1);
  Frames();
  Store().PurchaseWeaponWithCoins();
  Frames();
  // What a crash right after this frame would leave.
  const TemporaryFolder afterCrash;
  // The copy is taken before the second purchase attempt, so it holds one purchase and nothing
  // later. In it the coins must be 0 and the weapon both unlocked and in use; a save made in parts
  // would show up as a mix.
  std::filesystem::copy_file(folder.Path() / "prefs.json", afterCrash.Path() / "prefs.json");
  // With the price in hand again, buying an owned weapon must leave the coins untouched.
  Hub().AddCoins(price);
  Store().PurchaseWeaponWithCoins();
  EXPECT_EQ(Hub().totalCoins, price);

  settings.dataFolder = afterCrash.Path();
  Relaunch();
  EXPECT_EQ(Hub().totalCoins, 0);
  EXPECT_TRUE(Weapon(1).IsUnlocked());
  EXPECT_EQ(Hub().weaponIndex, 1);
  // The copied folder is deleted when this body ends, ahead of the fixture's own teardown, so the
  // game using it has to be stopped first.
  Stop();
}

TEST_F(StoreTest, EveryLockedWeaponShowsItsOwnCountOfVideos) {
  Launch();
  Prefs::SetInt("REMAININGADSFORUNLOCK" + Weapon(3).weaponName, 2);
  Prefs::SetInt("REMAININGADSFORUNLOCK" + Weapon(1).weaponName, 7);
  // The coins cover weapon 1 but not weapon 3, so the count of videos is checked both for a weapon
  // the player can afford and for one out of reach.
  Hub().AddCoins(Weapon(1).coinsPrice);
  ASSERT_LT(Hub().totalCoins, Weapon(3).coinsPrice);
  Press("Store");
  Press("Weapon 4");
  EXPECT_TRUE(Sees("Remaining Ads: 2"));
  Press("Weapon 2");
  EXPECT_TRUE(Sees("Remaining Ads: 7"));
}

TEST_F(StoreTest, AGiftIsNotSelectedUntilThePlayerSaysSo) {
  Launch();
  Store().PurchaseWeaponAtIndex(4);
  EXPECT_EQ(Hub().weaponIndex, 0);
  EXPECT_FALSE(Store().AreAllWeaponsUnlocked());
  Press("Store");
  Press("Weapon 5");
  Press("Select");
  EXPECT_EQ(Prefs::GetInt("CURRENTPLAYERPREFAB"), 4);

  Store().UnlockAllWeapons();
  EXPECT_TRUE(Store().AreAllWeaponsUnlocked());
  EXPECT_FALSE(Prefs::Has(Weapon(0).weaponName));
}

TEST_F(StoreTest, TheVehiclePanelSurvivesABadIndexAndHasAWayBack) {
  Launch();
  Press("Store");
  // One index below the range and one beyond it. Both must fall back to the first vehicle, with
  // Equip on offer.
  for (const int saved : {-1, 99}) {
    Prefs::SetInt("SELECTED_VEHICLE", saved);
    Press("Vehicles");
    const auto panel = Scenes::FindFirst<Korvel::VehiclesUI>();
    EXPECT_TRUE(Sees(panel->allVehiclesData[0]->vehicleName));
    EXPECT_TRUE(CanPress("Equip"));
    Press(panel->allVehiclesData[2]->vehicleName);
    EXPECT_EQ(panel->powerTxt->text, "High");
    EXPECT_FALSE(CanPress("Equip"));
    // Looking at another vehicle does not select it.
    EXPECT_EQ(panel->SelectedVehicleIndex, 0);
    PressEscape();
    EXPECT_TRUE(CanPress("Next weapon"));
  }
}

TEST_F(StoreTest, AVehicleIsLockedUntilSavedOtherwise) {
  // Starts out UNLOCKED on purpose: with nothing saved under its name, InIt() must set it to
  // LOCKED. The unlocked state is then saved as 1.
  Korvel::VehicleData vehicle{.vehicleName = "Sled", .status = Korvel::VehicleStatus::UNLOCKED};
  vehicle.InIt();
  EXPECT_EQ(vehicle.status, Korvel::VehicleStatus::LOCKED);
  vehicle.UpdateVehicleStatus(Korvel::VehicleStatus::UNLOCKED);
  EXPECT_EQ(Prefs::GetInt("Sled_STATUS_"), 1);
}

}  // namespace
