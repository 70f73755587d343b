// What the hands do with a weapon. Each clip is fitted to the model's own grips and parts.
#pragma once

#include "content/weapons/Choreography.h"
#include "content/weapons/WeaponModel.h"

namespace content {

class WeaponClips {
 public:
  using Clip = std::shared_ptr<const AnimationClip>;

  explicit WeaponClips(const WeaponModel& model);

  Clip Ready() const;
  Clip Hide() const;
  /// `kick` is 1 for a hunting rifle.
  Clip Fire(float seconds, float kick) const;
  Clip WorkBolt(float seconds) const;
  Clip ChangeMagazine(float seconds) const;
  Clip ChangeBelt(std::string name, float seconds) const;

  Clip Pump(float seconds) const;
  Clip TurnToLoad() const;
  Clip LoadShell(float seconds) const;
  Clip TurnBack() const;
  Clip BreakOpen(std::string name, float seconds) const;

  Clip ReleaseCrossbow(float seconds) const;
  Clip SpanCrossbow(float seconds) const;
  Clip DrawBow() const;
  Clip LetDownBow() const;
  Clip LooseBow(float seconds) const;
  Clip NockArrow(float seconds) const;

 private:
  Clip Make(std::string name, float seconds, const std::vector<Motion>& motions) const {
    return Choreograph(cast_, std::move(name), seconds, motions);
  }
  /// The shift that takes the left hand to `offset` from a part.
  Vec3 LeftHandAt(const char* name, Vec3 offset) const;

  const WeaponModel& model_;
  std::vector<Performer> cast_;
};

}  // namespace content
