// The menu's list of the makers' other apps. Its object carries the canvas.
#pragma once

#include <memory>

#include "game/InGamePromo/PromoAppsAsset.h"
#include "game/KorvelGameplayKit/Utils/Singleton.h"
#include "platform/scene/Template.h"

class Canvas;

namespace Korvel {

class MoreGamesManager : public Singleton<MoreGamesManager> {
 public:
  std::shared_ptr<const PromoAppsAsset> promoAppsAsset;
  /// A row: a button whose first child carries the icon's image and whose second the name's label.
  Template moreAppPrefab;
  /// Where the rows go.
  Ref<SceneObject> list;

  void ToggleMoreGamesView(bool show);

 protected:
  void OnCreate() override;
  void OnFirstFrame() override { InitMoreAppsUI(); }

 private:
  void InitMoreAppsUI();
  void OpenAppLink(const PromoApp& app) const;

  Ref<Canvas> canvas;
};

}  // namespace Korvel
