/*
 * Hangs the service managers under one root by calling each group's own function in a set order;
 * `ShowAdOnStart` comes after the ad framework, and promotion last.
 */
#include "content/services/Services.h"

#include "content/services/AdFramework.h"
#include "content/services/Promotion.h"
#include "content/services/Social.h"
#include "game/KorvelGameplayKit/Scripts/Social/GAManager.h"
#include "game/KorvelRemoteAds/Scripts/Utilities/ShowAdOnStart.h"

namespace content {

void AddServices(SceneObject& keptRoot) {
  keptRoot.AddChild("GAManager").Add<GAManager>();
  AddSocial(keptRoot);
  AddAdFramework(keptRoot);
  keptRoot.AddChild("ShowAdOnStart").Add<ShowAdOnStart>();
  AddPromotion(keptRoot);
}

}  // namespace content
