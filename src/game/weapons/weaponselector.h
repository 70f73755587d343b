// The player's inventory: which weapon is shown, the rounds and grenades in reserve, and their HUD counts.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/scene/SceneObject.h"

class AudioClip;
class AudioSource;
class Text;

class weaponselector : public Component {
 public:
  /// The reserve of a weapon that shows none.
  static constexpr int kNoReserve = -1;

  int currentWeapon = 0;
  /// An object's name carries its weapon's short name after an "@".
  std::vector<Ref<SceneObject>> Weapons;
  std::vector<bool> HaveWeapons;
  /// Left empty, it is filled as the weapons are armed.
  std::vector<int> WeaponsAmmo;
  int grenade = 0;
  /// Seconds into the level.
  float lastGrenade = 0;
  float selectInterval = 2;
  std::shared_ptr<const AudioClip> switchsound;
  Ref<AudioSource> myaudioSource;
  bool canswitch = false;
  bool hideweapons = false;
  Ref<Text> ammotext, grenadetext;
  /// The shown weapon's clip, written by its controller.
  int currentammo = 10;

  Sequence selectWeapon(int index);
  Sequence hidecurrentWeapon(int index);
  Sequence unhidecurrentWeapon(int index);
  void playSwithSound();

  void PickAmmo(int weaponNumber, int amountAmmo);
  void InitCurrentWeaponAmmo(int amountAmmo);
  void UpdateCurrentWeaponAmmo(int amountAmmo);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  int& Reserve(int weapon);
  void ShowCounts();
  void CycleWeapons();
  int NextOwned() const;
  int PreviousOwned() const;
  void Draw(int index);

  float nextselect = 2;
  int previousWeapon = 0;
  bool oldhideweapons = false;
  int oldAmmo = -1;
  int oldTotalAmmo = -1;
  /// The weapon that a switch under way will show.
  std::optional<int> switchingTo_;
  SequenceHandle hiding_;
};
