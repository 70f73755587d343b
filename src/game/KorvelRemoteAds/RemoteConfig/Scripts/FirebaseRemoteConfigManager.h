// Settles the remote values once in a run, and so starts the game.
//
// Whichever comes first of the fetch's end and the timeout settles them; an offline start settles with the
// defaults. Settling sets up the ad networks and then raises `OnRemoteConfigFetchCompleted`.
#pragma once

#include <memory>
#include <vector>

#include "game/KorvelRemoteAds/RemoteConfig/Scripts/FirebaseRCBase.h"
#include "game/KorvelRemoteAds/Scripts/Singleton.h"
#include "platform/services/RemoteConfig.h"
#include "platform/ui/Sprite.h"

class Image;

namespace KorvelRemoteAds {

struct AdSettings;

class FirebaseRemoteConfigManager : public Singleton<FirebaseRemoteConfigManager> {
 public:
  /// The start event.
  static inline ClassWide<Event<>> OnRemoteConfigFetchCompleted;

  std::shared_ptr<const AdSettings> adSettings;
  std::vector<std::shared_ptr<FirebaseRCJSON>> allJsonConfigs;
  std::vector<std::shared_ptr<FirebaseRCString>> allStringConfigs;
  std::vector<std::shared_ptr<FirebaseRCNumber>> allNumberConfigs;
  std::vector<std::shared_ptr<FirebaseRCBool>> allBoolConfigs;

  /// Shown while the fetch is under way.
  Ref<SceneObject> loadingCanvas;
  Ref<Image> loadingImg;
  std::vector<Sprite> loadingImgSprites;
  /// Real seconds, counted down in place.
  float timeoutForRemoteFetch = 10;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  void InitAllRemoteConfigs();
  void InitializeRemoteConfigAsync();
  void FetchComplete(bool finished);
  void UseActivatedValues();
  void UpdateFirebaseRCs();
  void InitializeAdNetworks();
  void ConfigUpdateListenerEventHandler(const RemoteConfig::Update& update);
  Sequence PlayImageLoadingAnimation();
  Sequence StartFetchTimeout();
  Sequence StartOffline();

  /// Calls `visit` with every value asset.
  template <class Visit>
  void ForEachConfig(Visit visit);

  bool configsLoaded = false;
};

}  // namespace KorvelRemoteAds
