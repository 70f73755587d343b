/*
 * Listens for the end of the loading screen while enabled, then asks for the ads and starts the
 * idle timer.
 */
#include "game/KorvelRemoteAds/Scripts/Utilities/ShowAdOnStart.h"

#include "game/KorvelGameplayKit/Scripts/UI/UIManager.h"
#include "game/KorvelRemoteAds/Scripts/AdNetworks.h"

using Korvel::UIManager;

void ShowAdOnStart::OnEnable() { UIManager::OnLoadingScreenFinished->Add(this, &ShowAdOnStart::ShowAd); }

void ShowAdOnStart::OnDisable() { UIManager::OnLoadingScreenFinished->Remove(this); }

void ShowAdOnStart::ShowAd() {
  const auto ui = UIManager::Instance();
  const auto ads = KorvelRemoteAds::AdNetworks::Instance();
  // The flag is set at the end of this method, so a later loading screen that finds it still set
  // skips this ad.
  if (!ui->AppOpenAdFirstTime) ads->ShowAppOpenAd();
  if (ui->Is_FTF_Done && !ui->levelSelectionUI->IsActiveSelf()) ads->ShowInterstitialAdMainmenu();
  ads->StartIdleTimeCounting();
  ui->AppOpenAdFirstTime = true;
}
