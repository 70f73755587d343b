#include "content/weapons/WeaponTable.h"

#include <array>
#include <optional>

#include "content/weapons/Weapons.h"
#include "game/KorvelGameplayKit/Scripts/UI/WeaponInfo.h"

namespace content {
namespace {

using enum Mechanism;

// A deer has 100 health. A shot does about 24 for each eighteenth of the store's damage bar: the free rifle
// kills through the lungs or the side of the head at any range, with one body shot out to 32 units and with
// two out to 86.
// A level pays about 130 coins.
// clang-format off
constexpr auto kRows = std::to_array<WeaponRow>({
  // name              short name    model               mechanism    shot                      price videos damage clip reserve shot  reload kick   zoom
  {"Ranger Rifle",     "sniper",     HuntingRifleModel,  BoltAction,  Sound::HuntingRifleShot,     0,  0,    130,     5,  150,   1.15f, 1.3f, 1.0f,  13},
  {"Stalker Crossbow", "crossbow",   CrossbowModel,      Crossbow,    Sound::CrossbowShot,       600,  3,    168,     1,   90,   0.25f, 1.2f, 0.3f},
  {"Marksman Rifle",   "sniper",     MarksmanRifleModel, BoltAction,  Sound::MarksmanRifleShot,  700,  4,    240,    10,  150,   0.85f, 1.2f, 0.9f,  13},
  {"Pump Shotgun",     "shotgun",    PumpShotgunModel,   Pump,        Sound::ShotgunShot,        750,  4,    144,     6,  120,   0.65f, 0.4f, 1.2f,  26, 2},
  {"M64C Carbine",     "m64C",       CarbineModel,       SelfLoading, Sound::CarbineShot,        850,  5,    288,    20,  300,   0.2f,  1.6f, 0.3f},
  {"CQ16 Rifle",       "CQ16",       AssaultRifleModel,  SelfLoading, Sound::AssaultRifleShot,   950,  6,    336,    30,  360,   0.13f, 1.6f, 0.22f},
  {"AM Rifle",         "AMrifle",    HeavyRifleModel,    SelfLoading, Sound::HeavyRifleShot,    1300, 10,    432,     8,  120,   0.6f,  1.9f, 1.5f,   0, 1, true},
  {"Machine Gun",      "machinegun", MachineGunModel,    Belt,        Sound::MachineGunShot,    1100,  8,    360,    60,  600,   0.14f, 2.6f, 0.26f, 18},
  {"Minigun",          "minigun",    MinigunModel,       Rotary,      Sound::MinigunShot,       1250, 10,    240,   150, 1200,   0.07f, 2.2f, 0.12f, 22},
  {"Thumper",          "Thumper",    DoubleGunModel,     BreakAction, Sound::ThumperShot,       1050,  8,    360,     2,  120,   0.4f,  1.5f, 1.7f,  22},
  {"Recurve Bow",      "bow",        BowModel,           Bow,         Sound::BowShot,           1000,  7,    312,     1,   90,   0.2f,  0.45f, 0.2f, 17},
});
// clang-format on

static_assert(kRows.size() == kWeaponCount, "kWeaponCount in Weapons.h must count the rows of this table");
static_assert(
    Korvel::WeaponInfo::weaponsData.size() == kWeaponCount,
    "each weapon needs its four store bars: a row of WeaponInfo::weaponsData in WeaponInfo.h, in the "
    "order of this table");

}  // namespace

const WeaponRow& RowOf(int weapon) { return kRows.at(weapon); }

const WeaponModel& ModelOf(int weapon) {
  static std::array<std::optional<WeaponModel>, kWeaponCount> models;
  auto& model = models.at(weapon);
  if (!model) model = RowOf(weapon).makeModel();
  return *model;
}

}  // namespace content
