// The weapon controllers and the selector.
#include "content/weapons/HeldWeapon.h"
#include "game/weapons/machinegun.h"
#include "game/weapons/shell.h"
#include "platform/audio/AudioSource.h"
#include "platform/rendering/Camera.h"
#include "platform/ui/Text.h"
#include "tests/game/weapons/RangeTest.h"

namespace {

// Puts each weapon controller in a table through the same firing, reloading and pausing checks,
// then tests traits of single weapons and the weapon selector. A Case names a controller, a weapon
// that uses it and the two points in which the shared checks differ between weapons.
// EveryController notes the clip and the reserve when the weapon is taken in hand, and the checks
// reckon from those counts.
struct Case {
  const char* controller;
  Weapon weapon;
  bool hasReloadButton = true;
  /// A reload tops the clip up, rather than throwing away what is left.
  bool topsUp = false;
};

// GoogleTest builds the test names from this output, so a controller's name has to be unique in
// the table and hold nothing but letters, digits and underscores.
void PrintTo(const Case& test, std::ostream* out) { *out << test.controller; }

class EveryController : public RangeTest, public testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    RangeTest::SetUp();
    Enter(GetParam().weapon);
    // Read only after Enter, when Gun() is the weapon of this case.
    clip = Gun().currentammo;
    reserve = Gun().ammo;
  }

  /// Aims, as the minigun needs, and holds the trigger until one round has gone.
  bool FireOne() {
    const int before = Gun().currentammo;
    Hands::Hold(Key::MouseRight, true);
    Hands::Hold(Key::MouseLeft, true);
    const bool fired = RunUntil([&] { return Gun().currentammo < before; }, 3);
    // Letting go as soon as the count falls keeps an automatic weapon from firing on. The buttons
    // are also released when nothing was fired, so a failed try leaves no input behind.
    Hands::Hold(Key::MouseLeft, false);
    Hands::Hold(Key::MouseRight, false);
    return fired;
  }

  // Leaves one round and fires it, so that the reload follows a real last shot. The rounds taken
  // out of the clip are not put back into the reserve.
  void EmptyTheClip() {
    Gun().currentammo = 1;
    ASSERT_TRUE(FireOne());
  }

  // PickAmmo adds to what is there, so it gets the difference, which may be negative: to go from
  // 40 rounds to 1 it is given -39.
  static void SetReserve(int rounds) { Selector().PickAmmo(0, rounds - Gun().ammo); }

  static void ExpectRounds(int inClip, int inReserve) {
    EXPECT_EQ(Gun().currentammo, inClip);
    EXPECT_EQ(Gun().ammo, inReserve);
    EXPECT_EQ(Selector().ammotext->text, fmt::format("{} / {}", inClip, inReserve));
  }

  int clip = 0;
  int reserve = 0;
};

TEST_P(EveryController, KillsWhatItIsAimedAt) {
  ExpectRounds(clip, reserve);
  Korvel::GenericAnimal& deer = AddDeer(30);
  Hands::Hold(Key::MouseRight, true);
  // Time for the view to narrow and for the minigun to reach full spin.
  Run(1.5f);
  const SceneObject& eye = *Player().mycamera;
  // Even a scope at its widest step narrows the view well below the eye's own.
  EXPECT_LT(eye.Get<Camera>()->fieldOfView, 40);

  // Something of the deer's to hit, on the line of sight as it lies.
  AddObstacle(eye.Position() + eye.Forward() * 10.0f, Vec3(0.1f), content::kHitZoneLayer)
      .SetParent(&deer.Object());
  ASSERT_TRUE(FireOne());
  EXPECT_EQ(Gun().currentammo, clip - 1);
  // The crossbow and the bow wound only when the arrow arrives, so the kill is checked after a
  // short flight.
  Run(0.3f);
  EXPECT_TRUE(deer.isDead);
}

TEST_P(EveryController, ReloadsAnEmptyClipAsFarAsTheReserveGoes) {
  EmptyTheClip();
  WaitUntilReady();
  ExpectRounds(clip, reserve - clip);

  // A reserve smaller than the clip is loaded as far as it goes, which gives 1 / 0.
  SetReserve(1);
  EmptyTheClip();
  WaitUntilReady();
  ExpectRounds(1, 0);

  ASSERT_TRUE(FireOne());
  // With clip and reserve both empty, this waits out its three seconds and reports that nothing
  // was fired.
  EXPECT_FALSE(FireOne());
  Hands::Stroke(Key::MouseLeft);
  EXPECT_TRUE(RunUntil([] { return Gun().myAudioSource->IsPlaying(); }, 1)) << "the empty click";
  ExpectRounds(0, 0);

  // No key is pressed after this: rounds that reach an empty weapon have to start the reload by
  // themselves.
  SetReserve(clip);
  WaitUntilReady();
  ExpectRounds(clip, 0);
  EXPECT_TRUE(FireOne());
}

TEST_P(EveryController, ReloadsByTheButtonOnlyWhenARoundIsMissing) {
  // The clip is still full here, so the key must do nothing.
  Tap(Key::R);
  EXPECT_FALSE(Gun().IsReloading());
  if (!GetParam().hasReloadButton) return;

  ASSERT_TRUE(FireOne());
  WaitUntilReady();
  Tap(Key::R);
  EXPECT_TRUE(Gun().IsReloading());
  EXPECT_FALSE(Selector().canswitch);
  WaitUntilReady();
  // From 5 / 150 with one round fired, a weapon that drops its old clip ends at 5 / 145, while one
  // that tops up ends at 5 / 149.
  ExpectRounds(clip, reserve - (GetParam().topsUp ? 1 : clip));
  EXPECT_TRUE(Selector().canswitch);
}

TEST_P(EveryController, APauseInAReloadCostsNoRoundsAndJamsNothing) {
  // The first pass pauses before the new rounds are in the clip, the second after they are in but
  // while the reload still runs.
  for (const bool afterTheRefill : {false, true}) {
    EmptyTheClip();
    ASSERT_TRUE(RunUntil([&] { return Gun().IsReloading() && (!afterTheRefill || Gun().currentammo > 0); }));
    PauseAndResume();
    WaitUntilReady();
    // The reserve is lowered for the next pass as well: 150 becomes 145 and then 140 for a clip of
    // 5.
    ExpectRounds(clip, reserve -= clip);
    EXPECT_TRUE(Selector().canswitch);
  }
  ASSERT_TRUE(FireOne());
  PauseAndResume();
  WaitUntilReady();
  // The sum is compared because the shot may have emptied the clip and brought on a reload, which
  // moves rounds but loses none.
  EXPECT_EQ(Gun().currentammo + Gun().ammo, clip + reserve - 1) << "paused in the middle of a shot";
  EXPECT_TRUE(FireOne());
}

TEST_P(EveryController, APauseInAHandOffBringsTheWeaponBack) {
  // Only a weapon that could fire hands off, which for the minigun means at full spin.
  Hands::Hold(Key::MouseRight, true);
  for (const Key key : {Key::V, Key::G}) {
    // The weapon has to be ready again, and the minigun at full spin, before the next key can
    // start a hand-off.
    Run(1.5f);
    Tap(key);
    ASSERT_TRUE(Gun().IsRetracted());
    PauseAndResume();
    Run(1);
    EXPECT_FALSE(Gun().IsRetracted() || Gun().meleeweapon->IsActive() || Gun().grenadethrower->IsActive());
    EXPECT_EQ(Selector().grenade, 3) << "it never left the hand";
  }
  EXPECT_TRUE(FireOne());
}

// The empty prefix leaves names such as EveryController.KillsWhatItIsAimedAt/sniper.
INSTANTIATE_TEST_SUITE_P(, EveryController,
                         testing::Values(Case{"sniper", kRifle}, Case{"genericShooter", kCarbine},
                                         Case{"machinegun", kBelted}, Case{"minigun", kRotary},
                                         Case{"shotgun", kShotgun, true, true}, Case{"Thumper", kTwin},
                                         Case{"crossbow", kCrossbow, false}, Case{"bow", kBow, false}),
                         testing::PrintToStringParamName());

using ControllerTest = RangeTest;

TEST_F(ControllerTest, AHeldTriggerNeverSkipsTheBoltExceptAfterTheLastRound) {
  Enter(kRifle);
  Gun().currentammo = 3;
  Hands::Hold(Key::MouseLeft, true);
  std::vector<Ref<shell>> cases;
  std::vector<double> shotTimes;
  ASSERT_TRUE(RunUntil([&] {
    // Notes a time whenever the clip has lost a round not yet counted: at 2 rounds left, 3 - 2 = 1
    // exceeds the empty list.
    if (std::ssize(shotTimes) < 3 - Gun().currentammo) shotTimes.push_back(Time::Now());
    for (const auto& spent : Scenes::FindAll<shell>()) {
      if (std::ranges::find(cases, spent) == cases.end()) cases.push_back(spent);
    }
    return Gun().IsReloading();
  }));
  ASSERT_EQ(shotTimes.size(), 3u);
  // Between the second and the third shot the whole bolt cycle passes, about 1.15 s. After the
  // third the reload starts within 0.45 s, too soon for that cycle, which is why three shots leave
  // only two cases.
  EXPECT_NEAR(shotTimes[2] - shotTimes[1], 1.15, 0.06);
  EXPECT_LT(Time::Now() - shotTimes[2], 0.45);
  EXPECT_EQ(cases.size(), 2u);

  Hands::Hold(Key::MouseLeft, false);
  EXPECT_TRUE(RunUntil([&] { return cases.back()->Object().GetLayer() == content::kDebrisLayer; }, 1))
      << "it lands in the world";
}

TEST_F(ControllerTest, TheMinigunFiresOnlyAtFullSpin) {
  Enter(kRotary);
  const int clip = Gun().currentammo;
  Hands::Hold(Key::MouseLeft, true);
  // Two seconds on the trigger alone must not count towards the spin. It starts with the aim
  // button and is still short of full after 0.8 s.
  Run(2);
  Hands::Hold(Key::MouseRight, true);
  Run(0.8f);
  EXPECT_EQ(Gun().currentammo, clip);
  Run(0.2f);
  EXPECT_LT(Gun().currentammo, clip);
}

TEST_F(ControllerTest, TheBeltShowsItsLastRounds) {
  Enter(kBelted);
  auto& gun = dynamic_cast<machinegun&>(Gun());
  // With no reserve, the row with an empty clip cannot start a reload that would change the count.
  gun.ammo = 0;
  // The rows build on each other. From 7 down to 1 the belt shows one round more than the clip
  // holds, and at 0 it shows none. A hidden round does not return at 7, but all eight are back at
  // 20.
  for (const auto& [rounds, shown] : {std::pair{8, 8}, {7, 8}, {6, 7}, {1, 2}, {0, 0}, {7, 0}, {20, 8}}) {
    gun.currentammo = rounds;
    Frames();
    EXPECT_EQ(std::ranges::count_if(gun.bullets, [](const auto& round) { return round->IsActive(); }), shown)
        << rounds << " in the clip";
  }
}

TEST_F(ControllerTest, NobodyFiresAtASprint) {
  Enter(kRifle);
  for (const Key key : {Key::W, Key::Shift}) Hands::Hold(key, true);
  // The sprint has to be under way before the trigger is tapped.
  Run(0.5f);
  Tap(Key::MouseLeft);
  EXPECT_EQ(Gun().currentammo, Gun().clipSize);
}

class SelectorTest : public RangeTest {
 protected:
  /// Gives the rig more weapons than it is shipped with.
  static void AddWeapon(Weapon weapon, bool owned) {
    const BuildScope scope;
    WeaponController& first = Gun();
    const content::RigParts rig{*first.player,   *first.recoilCamera, *first.weaponcamera,
                                *first.rayfirer, *first.meleeweapon,  *first.grenadethrower};
    Selector().Weapons.push_back(content::AddHeldWeapon(first.weaponcamera->Object(), weapon, rig));
    Selector().HaveWeapons.push_back(owned);
    Selector().WeaponsAmmo.push_back(0);
  }

  // Joins the names of all active weapons, so two shown at once would fail the comparison as
  // surely as none.
  static std::string Shown() {
    std::string names;
    for (const auto& weapon : Selector().Weapons) names += weapon->IsActive() ? weapon->Name() : "";
    return names;
  }
};

TEST_F(SelectorTest, CyclesThroughTheOwnedWeaponsEvenAcrossAPause) {
  Enter(kRifle);
  AddWeapon(kCarbine, false);
  AddWeapon(kTwin, true);

  Tap(Key::Q);
  // The old weapon stays in view for the first part of the switch. The next one in the list, the
  // carbine, is not owned and is passed over.
  EXPECT_EQ(Shown(), "Weapon@sniper");
  Run(0.6f);
  EXPECT_EQ(Shown(), "Weapon@Thumper");
  EXPECT_EQ(Selector().ammotext->text, "2 / 120");
  Tap(Key::Q);
  Run(1.5f);
  EXPECT_EQ(Shown(), "Weapon@Thumper") << "too soon for another switch";

  // From the last weapon the cycle wraps round to the first, and the pause falls in the middle of
  // that switch.
  Tap(Key::Q);
  PauseAndResume();
  Run(1.2f);
  EXPECT_EQ(Shown(), "Weapon@sniper");
  EXPECT_EQ(Selector().ammotext->text, "5 / 150");

  Selector().UpdateCurrentWeaponAmmo(weaponselector::kNoReserve);
  Frames();
  EXPECT_EQ(Selector().ammotext->text, "");
}

}  // namespace
