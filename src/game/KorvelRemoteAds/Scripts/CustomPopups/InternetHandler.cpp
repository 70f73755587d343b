/*
 * Polls the device's reachability in a sequence and shows the no-network canvas to match.
 * StartInternetHandler begins the polling, and a fetched remote value of false stops it and
 * uncovers the screen.
 */
#include "game/KorvelRemoteAds/Scripts/CustomPopups/InternetHandler.h"

#include "game/KorvelRemoteAds/RemoteConfig/Scripts/FirebaseRemoteConfigManager.h"
#include "platform/application/Application.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"

namespace KorvelRemoteAds {

// Hidden explicitly, since isInternetAvailable starts as false before anything has been read.
void InternetHandler::OnCreate() { internetNACanvas->SetActive(false); }

void InternetHandler::OnEnable() {
  FirebaseRemoteConfigManager::OnRemoteConfigFetchCompleted->Add(this,
                                                                 &InternetHandler::UpdateCheckInternetValues);
}

void InternetHandler::OnDisable() { FirebaseRemoteConfigManager::OnRemoteConfigFetchCompleted->Remove(this); }

void InternetHandler::StartInternetHandler() {
  checkAgainBtn->onClick.Add(this, &InternetHandler::CheckAgain);
  internetCheckCoroutine = StartSequence(CheckForInternet());
}

void InternetHandler::CheckAgain() {
  checkAgainTime = kCheckAgainSeconds;
  checkAgain = true;
}

Sequence InternetHandler::CheckForInternet() {
  while (checkInternet) {
    if (checkAgain) {
      checkAgainTime -= Time::Delta();
      co_await WaitEndOfFrame();
      if (checkAgainTime < 0) checkAgain = false;
    }
    isInternetAvailable = Application::NetworkReachability() != Reachability::NotReachable;
    // The two waits spread a pass over frames. A loop without any wait would never hand control
    // back to the game.
    co_await WaitEndOfFrame();
    internetNACanvas->SetActive(!isInternetAvailable);
    co_await WaitEndOfFrame();
  }
}

void InternetHandler::UpdateCheckInternetValues() {
  checkInternet = internetCheckRC->GetRemoteValue();
  if (checkInternet) return;
  // Clearing checkInternet ends the loop only at its next test, and a pass already under way could
  // still show the canvas. Stopping the sequence before hiding the canvas prevents that.
  internetCheckCoroutine.Stop();
  internetCheckCoroutine = {};
  Time::SetScale(1);
  internetNACanvas->SetActive(false);
}

}  // namespace KorvelRemoteAds
