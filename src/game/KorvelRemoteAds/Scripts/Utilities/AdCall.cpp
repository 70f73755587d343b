/*
 * Counts clicks in a saved number and asks for the main-menu interstitial when that number is due.
 */
#include "game/KorvelRemoteAds/Scripts/Utilities/AdCall.h"

#include "game/KorvelRemoteAds/Scripts/AdNetworks.h"
#include "game/KorvelRemoteAds/Scripts/Utilities/SavedCount.h"

using namespace KorvelRemoteAds;

namespace {

constexpr int kFirstClickWithAd = 3;

}  // namespace

void AdCall::OnFirstFrame() {
  if (!Prefs::Has(CURRENT_LEVEL_PREFS)) Prefs::SetInt(CURRENT_LEVEL_PREFS, 0);
}

void AdCall::OnClick() {
  // Read afresh: another button may have counted since this one's first frame.
  const int levelsSkip = SaveNextCount(CURRENT_LEVEL_PREFS, Prefs::GetInt(CURRENT_LEVEL_PREFS));
  // With a remainder of 2, clicks 1 to 3 pass without an ad and click 4 is the first to ask.
  if (levelsSkip < kFirstClickWithAd || !IsMultiple(levelsSkip, remainder)) return;
  if (const auto ads = AdNetworks::Instance()) ads->ShowInterstitialAdMainmenu();
}
