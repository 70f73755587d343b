// A belt-fed gun whose last rounds can be seen running out. Its killing shot only slows time.
#pragma once

#include <array>

#include "game/weapons/WeaponController.h"

class machinegun : public WeaponController {
 public:
  static constexpr int kBeltLength = 8;

  machinegun() : WeaponController({.aimsByAxis = true, .followsBullet = false, .kickLimit = 0.05f}) {}

  /// For when the end of a belt is showing, or there is little left to load.
  Clip reload2Anim;
  Sound reload2Sound;
  /// The belt's visible rounds, bullet1 to bullet8, from the breech outward.
  std::array<Ref<SceneObject>, kBeltLength> bullets;

 protected:
  Sequence setfire() override;
  Sequence setreload() override;
  void UpdateMechanism(Stance) override;

 private:
  /// The round that the action is pulling in.
  Ref<SceneObject> nextbullet;
};
