// The ad manager's placements, the waterfall that serves them, and the two timers.
#include "game/KorvelRemoteAds/Scripts/AdNetworks.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/input/Input.h"
#include "platform/rendering/Camera.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace KorvelRemoteAds {
namespace {

constexpr float kCountdownSeconds = 3;
constexpr int kCountdownSortingOrder = 999;

/// Stops an ad timer and forgets it; true when it was running.
bool StopAdTimer(SequenceHandle& timer) {
  // Has to be read before the stop. StopGameplayBreakTimeAdCounting uses the answer to decide
  // whether idle counting resumes.
  const bool wasRunning = timer.IsRunning();
  timer.Stop();
  timer = {};
  return wasRunning;
}

}  // namespace

void AdNetworks::ShowInterstitialAdMainmenu() {
  if (!SkipDynamicAd(dynamicAd.mainMenu)) ShowPlacement("MainMenu", dynamicAd.mainMenu, sasMainmenu);
}

void AdNetworks::ShowInterstitialAdLevelSelection() {
  if (SkipDynamicAd(dynamicAd.levelSelection)) return;
  ShowPlacement("LevelSelection", dynamicAd.levelSelection, sasLevelSelection);
}

void AdNetworks::ShowInterstitialAdPause() {
  if (!SkipDynamicAd(dynamicAd.pause)) ShowPlacement("Pause", dynamicAd.pause, sasPause);
}

void AdNetworks::ShowInterstitialAdLevelEnd() {
  if (!SkipDynamicAd(dynamicAd.levelEnd)) ShowPlacement("LevelEnd", dynamicAd.levelEnd, sasLevelEnd);
}

void AdNetworks::ShowInterstitialAdOnDemand() {
  if (!SkipDynamicAd(dynamicAd.onDemand)) ShowPlacement("OnDemand", dynamicAd.onDemand, sasOnDemand);
}

// Asking the placement moves its counter, so that comes last.
bool AdNetworks::SkipDynamicAd(RemoteDynamicAd& placement) const {
  return !AdsAllowed() || !placement.GetEnabled() || !placement.CanShowLevelBasedAd();
}

void AdNetworks::ShowPlacement(std::string_view title, const RemoteDynamicAd& placement, const Order& order,
                               bool showTimerPopup) {
  // Checks nothing itself, so callers must have settled that the placement may show. The ad is
  // served by a sequence of its own, and this call does not wait for it.
  Log::Info("AdNetworks: Showing Interstitial For {}!", title);
  Slots slots = GetInterstitialSequenceFromAdNetworks(order, placement.CanShowStaticAdFirst());
  StartSequence(ShowInterstitialWithSequences(std::move(slots), showTimerPopup));
}

AdNetworks::Slots AdNetworks::GetInterstitialSequenceFromAdNetworks(const Order& order,
                                                                    bool staticFirst) const {
  Slots slots;
  for (const auto& network : order) slots.push_back(network->GetInterstitialAd());
  // For the order AdMob, AppLovin this gives static, AdMob, AppLovin when the static ad goes
  // first, and AdMob, AppLovin, static otherwise. An empty order still leaves the static slot.
  slots.insert(staticFirst ? slots.begin() : slots.end(), admobHandler->GetInterstitialAdStatic());
  return slots;
}

Sequence AdNetworks::ShowInterstitialWithSequences(Slots slots, bool showTimerPopup) {
  // Only the slots ahead of the first ready one are asked to load; those behind it are not needed
  // yet.
  for (const auto& slot : slots) {
    if (slot->IsAdAvailable()) break;
    slot->RequestNewAd();
  }
  if (showTimerPopup) co_await ShowAdTimer(kCountdownSeconds);
  // Starts again from the top, so a preferred slot that has loaded during the countdown wins over
  // the one that was ready before. If a slot fails to show, the next is tried; if all fail,
  // app-open ads are not held back.
  for (const auto& slot : slots) {
    if (!slot->ShowInterstitialAd()) continue;
    HoldBackAppOpen(kCooldownAfterAd);
    break;
  }
}

Sequence AdNetworks::ShowAdTimer(float waitTime) {
  // An overlay is drawn without a camera. The mode, camera and order changed here are all put back
  // after the loop.
  adLoadingCanvas->renderMode = RenderMode::Overlay;
  adLoadingCanvas->worldCamera = nullptr;
  adLoadingCanvas->sortingOrder = kCountdownSortingOrder;
  SetOverlayPanel(*interstitialLoadingUI, true);
  adLoadingTimeText->text = ShortestText(waitTime);

  while (waitTime > 0) {
    waitTime -= Time::Delta();
    // The cast cuts toward zero, so 2.98 reads 2, and a last value just below zero reads 0.
    adLoadingTimeText->text = std::to_string(static_cast<int>(waitTime));
    co_await WaitEndOfFrame();
  }

  adLoadingCanvas->renderMode = RenderMode::Camera;
  adLoadingCanvas->worldCamera = canvasCamera;
  adLoadingCanvas->sortingOrder = canvasSortingOrder;
  adLoadingTimeText->text.clear();
  SetOverlayPanel(*interstitialLoadingUI, false);
}

// The two timers take the same steps to start, to stop and to show their placement; what differs is
// passed in: the timer's handle and flag, its placement, and how it counts.
bool AdNetworks::StartAdTimer(SequenceHandle& timer, bool& triggered, RemoteDynamicAd& placement,
                              Sequence (AdNetworks::*count)(float)) {
  triggered = false;
  // The placement is asked before the timer, so its counter moves even when the timer turns out to
  // be running already.
  if (SkipDynamicAd(placement) || timer.IsRunning()) return false;
  timer = StartSequence((this->*count)(placement.GetTime()));
  return true;
}

void AdNetworks::ShowTimedPlacement(SequenceHandle& timer, bool& triggered, std::string_view title,
                                    const RemoteDynamicAd& placement, const Order& order) {
  // The count that calls this is at its end. Dropping its handle lets a new timer start, and keeps
  // a later stop from taking this one for a running timer.
  timer = {};
  // Ads may have been removed or switched off during the count, so these two checks are made
  // again. The level rule is not, because StartAdTimer has already asked it and asking would move
  // the counter a second time for one ad.
  if (!AdsAllowed() || !placement.GetEnabled()) return;
  triggered = true;
  ShowPlacement(title, placement, order, /*showTimerPopup=*/true);
}

void AdNetworks::StartIdleTimeCounting() {
  StartAdTimer(idleTimeCoroutine, isIdleTimeAdTriggered, dynamicAd.idleTime, &AdNetworks::IdleTimeAdCounter);
}

void AdNetworks::StopIdleTimeAdCounting() { StopAdTimer(idleTimeCoroutine); }

Sequence AdNetworks::IdleTimeAdCounter(float maxIdleTime) {
  Log::Info("AdNetworks: Starting Idle Count For = {} seconds", ShortestText(maxIdleTime));
  float idle = 0;
  while (true) {
    co_await WaitEndOfFrame();
    // Compared before the frame's time is added, so the count ends on the frame after the sum has
    // passed the limit. With a limit of 30, a touch at 29 seconds sets it back to 0 and the full
    // time runs again.
    if (idle > maxIdleTime) break;
    idle = Input::IsAnyTouch() ? 0 : idle + Time::Delta();
  }
  Log::Info("AdNetworks: Idle Time Completed");
  ShowInterstitialAdIdleTime();
}

void AdNetworks::ShowInterstitialAdIdleTime() {
  ShowTimedPlacement(idleTimeCoroutine, isIdleTimeAdTriggered, "Idle Time", dynamicAd.idleTime, sasIdleTime);
}

void AdNetworks::StartGameplayBreakTimeCounting() {
  if (StartAdTimer(gameplayTimeCoroutine, isGameplayBreakAdTriggered, dynamicAd.gameplayBreak,
                   &AdNetworks::GameBreakAdCounting)) {
    // The break timer takes the idle timer's place, but only if it did start; when it is refused,
    // idle counting goes on undisturbed.
    StopIdleTimeAdCounting();
  }
}

void AdNetworks::StopGameplayBreakTimeAdCounting() {
  // Idle counting comes back only when a running break was cut short, and it starts from zero,
  // subject to its own placement's checks. After a break timer that has run out, this does
  // nothing.
  if (StopAdTimer(gameplayTimeCoroutine)) StartIdleTimeCounting();
}

Sequence AdNetworks::GameBreakAdCounting(float maxBreakTime) {
  Log::Info("AdNetworks: Starting GameplayBreak Time Count For = {} seconds", ShortestText(maxBreakTime));
  // Touches do not set this wait back, unlike the idle count.
  co_await WaitSeconds(maxBreakTime);
  Log::Info("AdNetworks: GameplayBreak Time Completed");
  ShowInterstitialAdGameplayBreakTime();
}

void AdNetworks::ShowInterstitialAdGameplayBreakTime() {
  ShowTimedPlacement(gameplayTimeCoroutine, isGameplayBreakAdTriggered, "Gameplay Break",
                     dynamicAd.gameplayBreak, sasGameBreak);
}

}  // namespace KorvelRemoteAds
