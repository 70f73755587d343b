/*
 * Plays the shower of coins that fly to the balance. One click creates all the coins at once, each
 * with a later start than the one before, and sets timers for the container's animation and for
 * the clean-up. Sound and container belong to the `UIManager`; without one the coins still fly.
 */
#include "game/KorvelGameplayKit/Scripts/UI/CoinsAnimationManager.h"

#include "game/KorvelGameplayKit/Scripts/UI/UIManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/time/TweenAnimation.h"

namespace {

Ref<Korvel::UIManager> ScreenManager() {
  const auto ui = Korvel::UIManager::Instance();
  if (!ui) Log::Info("UI Manager = Null ... !!!");
  return ui;
}

}  // namespace

void CoinsAnimationManager::OnButtonClick() {
  // With a `totalDelay` of 1 and 10 coins the gap is 0.1: the first coin leaves at 0 and the last
  // at 0.9. `OnAnimationDone` comes at 1 plus `moveDuration`, after the last has landed.
  const float coinPerDelay = totalDelay / static_cast<float>(coinsAmmount);
  for (int i = 0; i < coinsAmmount; ++i) PlayCoinAnimation(coinPerDelay * static_cast<float>(i));
  CallAfter("OnAnimationDone", totalDelay + moveDuration, &CoinsAnimationManager::OnAnimationDone);
  if (const auto ui = ScreenManager()) ui->coinsSound->Play();
  CallAfter("ContainerAnimation", 2 * coinPerDelay, &CoinsAnimationManager::ContainerAnimation);
}

void CoinsAnimationManager::PlayCoinAnimation(float delay) {
  const Ref<SceneObject> coin = Instantiate(coinPrefab, coinParent.Get());
  const float x = Random::Range(-coinsSpread.x, coinsSpread.x);
  const float y = Random::Range(-coinsSpread.y, coinsSpread.y);
  coin->SetPosition(coinStartPoint->Position() + Vec3(x, y, 0));
  coin->SetLocalScale({0, 0, 1});
  // The coin's waiting time is also its growing time, so it reaches full size just as it starts to
  // move.
  Tween::Scale(*coin, {1, 1, 1}, delay);
  // The target is read now, so a coin flies to where the end point was at the click. The callback
  // holds its own reference to the coin, as this function has long returned by then.
  Tween::Move(*coin, coinEndPoint->Position(), moveDuration).After(delay).With(moveEase).Then([coin] {
    coin->SetActive(false);
    coin->Destroy();
  });
}

void CoinsAnimationManager::ContainerAnimation() {
  if (const auto ui = ScreenManager()) ui->coinsContainer->Play();
}

void CoinsAnimationManager::OnAnimationDone() {
  Log::Info("AnimationDone");
  if (const auto ui = ScreenManager()) {
    // The sound is stopped here rather than left to end by itself, and the container goes back to
    // its first frame, ready for the next click.
    ui->coinsSound->Stop();
    ui->coinsContainer->Rewind();
  }
}
