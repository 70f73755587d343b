#include "game/KorvelRemoteAds/Scripts/CustomPopups/InternetHandler.h"

#include "game/KorvelRemoteAds/RemoteConfig/Scripts/FirebaseRemoteConfigManager.h"
#include "platform/application/Application.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"

namespace KorvelRemoteAds {

void InternetHandler::OnCreate() { internetNACanvas->SetActive(false); }

void InternetHandler::OnEnable() {
  FirebaseRemoteConfigManager::OnRemoteConfigFetchCompleted->Add(this,
                                                                 &InternetHandler::UpdateCheckInternetValues);
}

void InternetHandler::OnDisable() { FirebaseRemoteConfigManager::OnRemoteConfigFetchCompleted->Remove(this); }

void InternetHandler::StartInternetHandler() {
  checkAgainBtn->onClick.Add(this, &InternetHandler::CheckAgain);
  internetCheckCoroutine_ = StartSequence(CheckForInternet());
}

void InternetHandler::CheckAgain() {
  checkAgainTime_ = kCheckAgainSeconds;
  checkAgain_ = true;
}

Sequence InternetHandler::CheckForInternet() {
  while (checkInternet_) {
    if (checkAgain_) {
      checkAgainTime_ -= Time::Delta();
      co_await WaitEndOfFrame();
      if (checkAgainTime_ < 0) checkAgain_ = false;
    }
    isInternetAvailable_ = Application::NetworkReachability() != Reachability::NotReachable;
    co_await WaitEndOfFrame();
    internetNACanvas->SetActive(!isInternetAvailable_);
    co_await WaitEndOfFrame();
  }
}

void InternetHandler::UpdateCheckInternetValues() {
  checkInternet_ = internetCheckRC->GetRemoteValue();
  if (checkInternet_) return;
  internetCheckCoroutine_.Stop();
  internetCheckCoroutine_ = {};
  Time::SetScale(1);
  internetNACanvas->SetActive(false);
}

}  // namespace KorvelRemoteAds
