// Lets the makers insist on an update: a prompt that can only open a link or quit.
//
// Its remote value reads "flag|title|information|link", and any flag but "false" shows it.
#pragma once

#include <memory>

#include "game/KorvelRemoteAds/RemoteConfig/Scripts/FirebaseRCBase.h"
#include "platform/scene/SceneObject.h"

class Button;
class Text;

namespace KorvelRemoteAds {

class AppUpdatePopup : public Component {
 public:
  Ref<SceneObject> appUpdateCanvas;
  Ref<Button> closeBtn;
  Ref<Button> updateBtn;
  Ref<Text> titleText;
  Ref<Text> infoText;
  std::shared_ptr<FirebaseRCString> appupdateRC;

  void OnRemoteConfigFetchCompleted();

 protected:
  void OnCreate() override { appUpdateCanvas->SetActive(false); }
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace KorvelRemoteAds
