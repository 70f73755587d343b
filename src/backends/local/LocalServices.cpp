/*
 * Registers the local implementation behind each service interface and names the files they save
 * to. The three analytics services are given the same `AnalyticsFile`, which can also give way
 * when the prefs run out of room.
 */
#include "backends/local/LocalServices.h"

#include "backends/local/LocalAdMob.h"
#include "backends/local/LocalAnalytics.h"
#include "backends/local/LocalGamesService.h"
#include "backends/local/LocalMax.h"
#include "backends/local/LocalRemoteConfig.h"
#include "backends/local/LocalReview.h"
#include "backends/local/LocalShareSheet.h"
#include "platform/core/Backend.h"
#include "platform/prefs/Prefs.h"

namespace local {

void InstallServices() {
  Backend<admob::Sdk>::Install<LocalAdMob>();
  Backend<applovin::Sdk>::Install<LocalMax>();
  Backend<RemoteConfig>::Install<LocalRemoteConfig>();
  Backend<GamesService>::Install<LocalGamesService>();
  Backend<InAppReview>::Install<LocalReview>();
  Backend<ShareSheet>::Install<LocalShareSheet>();

  const auto analytics = std::make_shared<AnalyticsFile>();
  // A weak pointer, so that this callback does not keep the analytics file alive. Once the file is
  // gone the answer is false.
  Prefs::GiveWayWhenFull([file = std::weak_ptr(analytics)] {
    const auto alive = file.lock();
    return alive && alive->GiveWay();
  });
  Backend<CustomEvents>::Install<LocalCustomEvents>(analytics);
  Backend<FirebaseAnalytics>::Install<LocalFirebaseAnalytics>(analytics);
  Backend<GameAnalytics>::Install<LocalGameAnalytics>(analytics);
}

std::vector<std::string> RecordFiles() {
  // The server's file is left out because the remote config only reads it. A service that gains a
  // record file needs an entry here.
  return {LocalGamesService::kRecordFile, LocalReview::kRecordFile, LocalRemoteConfig::kActiveFile};
}

}  // namespace local
