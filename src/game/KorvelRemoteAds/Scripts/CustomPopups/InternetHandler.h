// Covers the screen while the device reports no network, unless the remote switch turns the check off.
#pragma once

#include <memory>

#include "game/KorvelRemoteAds/RemoteConfig/Scripts/FirebaseRCBase.h"
#include "game/KorvelRemoteAds/Scripts/Singleton.h"

class Button;

namespace KorvelRemoteAds {

class InternetHandler : public Singleton<InternetHandler> {
 public:
  Ref<SceneObject> internetNACanvas;
  Ref<Button> checkAgainBtn;
  std::shared_ptr<FirebaseRCBool> internetCheckRC;

  /// As last read.
  bool IsInternetAvailable() const { return isInternetAvailable; }
  void StartInternetHandler();
  void CheckAgain();
  void UpdateCheckInternetValues();

 protected:
  /// It lives as long as its object.
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static constexpr float kCheckAgainSeconds = 3;

  Sequence CheckForInternet();

  bool isInternetAvailable = false;
  bool checkInternet = true;
  bool checkAgain = false;
  float checkAgainTime = kCheckAgainSeconds;
  SequenceHandle internetCheckCoroutine;
};

}  // namespace KorvelRemoteAds
