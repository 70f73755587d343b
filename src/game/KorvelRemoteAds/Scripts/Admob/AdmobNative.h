// AdMob's native overlay, which the SDK draws from a template. The game has no screen that asks for it.
#pragma once

#include <memory>
#include <string>

#include "game/KorvelRemoteAds/Scripts/AdSettings.h"
#include "platform/scene/Component.h"

namespace KorvelRemoteAds {

class AdmobNative : public Component {
 public:
  void SetupNative(const AdSettings& adSettings);
  void RequestNewAd();
  bool IsLoaded() const { return isLoaded; }
  bool IsAdAvailable() const { return nativeOverlayAd && isLoaded; }
  bool ShowNativeAd();
  void HideNativeAd();
  void RenderNativeAd();
  void DestroyNativeAdObject();

 private:
  void OnLoadEnded(std::shared_ptr<admob::NativeOverlay> ad, const admob::MaybeError& error);
  admob::Handlers MakeHandlers();

  std::string nativeAdID;
  std::shared_ptr<admob::NativeOverlay> nativeOverlayAd;
  bool isLoaded = false;
};

}  // namespace KorvelRemoteAds
