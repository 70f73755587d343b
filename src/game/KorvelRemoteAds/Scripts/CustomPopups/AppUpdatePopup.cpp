#include "game/KorvelRemoteAds/Scripts/CustomPopups/AppUpdatePopup.h"

#include "game/KorvelRemoteAds/RemoteConfig/Scripts/FirebaseRemoteConfigManager.h"
#include "platform/application/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace KorvelRemoteAds {
namespace {

enum Field : size_t { kFlag, kTitle, kInfo, kLink, kFieldCount };

}  // namespace

void AppUpdatePopup::OnEnable() {
  FirebaseRemoteConfigManager::OnRemoteConfigFetchCompleted->Add(
      this, &AppUpdatePopup::OnRemoteConfigFetchCompleted);
}

void AppUpdatePopup::OnDisable() { FirebaseRemoteConfigManager::OnRemoteConfigFetchCompleted->Remove(this); }

void AppUpdatePopup::OnRemoteConfigFetchCompleted() {
  const auto fields = appupdateRC->GetArrayValue("|");
  if (EqualsIgnoreCase(fields[kFlag], "false")) return;
  if (fields.size() < kFieldCount) {
    return Log::Error("AppUpdatePopup: The update value needs a flag, a title, a text and a link.");
  }

  titleText->text = fields[kTitle];
  infoText->text = fields[kInfo];
  closeBtn->onClick.Clear();
  closeBtn->onClick.Add(Application::Quit);
  updateBtn->onClick.Clear();
  // The link is the makers' only by the word of the remote values, so it may lead to a page or the store
  // and nowhere else.
  updateBtn->onClick.Add(
      [link = fields[kLink]] { Application::OpenUrl(link, Application::kPageOrStoreLink); });
  appUpdateCanvas->SetActive(true);
}

}  // namespace KorvelRemoteAds
