// AdMob without a network: every unit serves a test card.
//
// Each callback really is made on another thread, which is joined at once so that runs stay repeatable.
#pragma once

#include <utility>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/services/AdMob.h"

namespace local {

class LocalAdMob : public admob::Sdk, private Tracked {
 public:
  LocalAdMob();

  void RunOnNextUpdate(std::function<void()> action) override;
  void Initialize(std::function<void(admob::InitializationStatus)> ended) override;
  std::string TestUnitId(admob::Format format) const override;
  /// These ads pause the app on every platform.
  void SetPauseAppOnIPhone(bool /*pause*/) override {}
  void OpenAdInspector(std::function<void(admob::MaybeError)> closed) override;

  void LoadFullScreen(admob::Format format, const std::string& unitId,
                      admob::Loaded<admob::FullScreenAd> loaded) override;
  void LoadNative(const std::string& unitId, admob::NativeOptions options,
                  admob::Loaded<admob::NativeOverlay> loaded) override;
  std::shared_ptr<admob::BannerView> CreateBanner(const std::string& unitId, admob::BannerSize size,
                                                  admob::Position position) override;

  void SubscribeAppState(const void* key, std::function<void(admob::AppState)> listener) override;
  void UnsubscribeAppState(const void* key) override;

  /// How often each unit has been asked for: what the inspector shows.
  const std::map<std::string, int>& Requests() const { return requests_; }

 private:
  template <class Kind>
  void Load(const std::string& unitId, std::shared_ptr<Kind> ad, admob::Loaded<Kind> loaded);

  std::vector<std::pair<const void*, std::function<void(admob::AppState)>>> appStateListeners_;
  std::map<std::string, int> requests_;
};

}  // namespace local
