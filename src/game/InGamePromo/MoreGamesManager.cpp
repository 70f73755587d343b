/*
 * Fills the list with one button row per catalogue entry on the first frame, behind a canvas
 * hidden since creation, and sends a clicked row to a store page chosen by the running platform.
 */
#include "game/InGamePromo/MoreGamesManager.h"

#include "platform/application/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Korvel {

void MoreGamesManager::OnCreate() {
  canvas = Object().Get<Canvas>();
  ToggleMoreGamesView(false);
}

void MoreGamesManager::ToggleMoreGamesView(bool show) {
  canvas->SetEnabled(show);
  canvas->raycaster = show;
}

void MoreGamesManager::InitMoreAppsUI() {
  for (const PromoApp& app : promoAppsAsset->promoApps) {
    SceneObject& row = Instantiate(moreAppPrefab, &*list);
    row.Child(0).Get<Image>()->sprite = app.appIcon;
    row.Child(1).Get<Text>()->text = app.appName;
    // The handler keeps its own copy of the entry, so a later click does not lean on the loop's
    // reference.
    row.Get<Button>()->onClick.Add(this, [this, app] { OpenAppLink(app); });
  }
}

void MoreGamesManager::OpenAppLink(const PromoApp& app) const {
  const TargetPlatform store = promoAppsAsset->targetPlatform;
  // On Android a catalogue set to IOS opens nothing, and on any platform but these two a click has
  // no effect.
  if (Application::Platform() == RuntimePlatform::IPhone) {
    Application::OpenUrl(app.appURLIOS);
  } else if (Application::Platform() == RuntimePlatform::Android && store != TargetPlatform::IOS) {
    Application::OpenUrl(app.URL(store));
  }
}

}  // namespace Korvel
