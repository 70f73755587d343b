// A thrown grenade on its fuse.
#pragma once

#include "game/KorvelGameplayKit/Scripts/Names.h"
#include "platform/scene/Template.h"

class grenade : public Component {
 public:
  Template explosion;
  /// The fuse, in seconds.
  float waitTime = 2;
  float hitpoints = 50;

  /// Answers the message "Damage". A blow does not set it off.
  void Damage(float damage) { hitpoints = damage; }

 protected:
  void OnCreate() override { Listen(Korvel::kDamageMessage, &grenade::Damage); }
  void OnFirstFrame() override { StartSequence(Burn()); }

 private:
  Sequence Burn();
};
