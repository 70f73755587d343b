// Every sound of the game. All are synthesised, and balanced against each other for a source at volume 1.
#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"

namespace content {

enum class Sound {
  // A shot for each weapon, in the store's order.
  HuntingRifleShot,
  CrossbowShot,
  MarksmanRifleShot,
  ShotgunShot,
  CarbineShot,
  AssaultRifleShot,
  HeavyRifleShot,
  MachineGunShot,
  MinigunShot,
  ThumperShot,
  BowShot,

  // Handling a weapon.
  Bolt,
  RifleReload,
  MagazineReload,
  BeltReload,
  BreakReload,
  ShellInsert,
  Pump,
  CrossbowReload,
  ArrowNock,
  BowDraw,
  ServoLoop,
  EmptyClick,
  WeaponReady,
  WeaponSwitch,
  CaseDrop1,
  CaseDrop2,
  CaseDrop3,
  KnifeSwing,
  GrenadeThrow,
  Explosion1,
  Explosion2,

  // The player.
  WalkLoop,
  RunLoop,
  CrouchLoop,
  Jump,
  Land,
  Hurt1,
  Hurt2,
  Hurt3,

  // Animals on the move, in pairs that alternate. Their voices come from `CallOf`.
  HoofStep1,
  HoofStep2,
  PawStep1,
  PawStep2,
  HeavyStep1,
  HeavyStep2,
  WingBeat1,
  WingBeat2,

  // Ambience: stereo loops.
  AlpineAmbience,
  ForestAmbience,
  SavannaAmbience,
  SnowAmbience,
  NightAmbience,

  // Music, in stereo. The first four loop.
  MenuMusic1,
  MenuMusic2,
  LevelMusic,
  KillXMusic,
  Suspense,
  AfterLevel,

  // The screens.
  XRayHint,
  Coins,
  Purchase,
  Click,
};

/// Animals that sound alike.
enum class Family { Deer, Antelope, Goat, Cattle, Boar, Bear, Cat, Dog, Small, Bird };
enum class Call { Hit, Attack, Death };

/// Always the same clip for the same sound.
AudioClipPtr ClipOf(Sound sound);
AudioClipPtr CallOf(Family family, Call call);

/// In the order of `Sound`, and then the calls.
std::vector<AudioClipPtr> AllClips();
/// Sets the sound device, if there is one, to making them all in the background.
void PrepareSounds();

}  // namespace content
