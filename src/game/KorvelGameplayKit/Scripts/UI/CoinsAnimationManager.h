// A shower of coins that fly from a card to the coin counter, which pulses as they land.
#pragma once

#include "platform/scene/Template.h"
#include "platform/time/Tween.h"

class CoinsAnimationManager : public Component {
 public:
  Template coinPrefab;
  Ref<SceneObject> coinParent, coinStartPoint, coinEndPoint;
  int coinsAmmount = 0;
  /// How far from the start point a coin may appear.
  Vec2 coinsSpread{0, 0};
  /// The seconds of each coin's flight.
  float moveDuration = 0;
  Ease moveEase = Ease::Linear;
  /// The seconds over which the coins set off.
  float totalDelay = 0;

  /// Starts a shower.
  void OnButtonClick();
  /// One coin, which grows for `delay` seconds and then flies.
  void PlayCoinAnimation(float delay);

 private:
  void ContainerAnimation();
  void OnAnimationDone();
};
