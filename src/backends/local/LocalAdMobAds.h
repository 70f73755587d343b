// The ad objects that `LocalAdMob` hands out.
#pragma once

#include <memory>
#include <thread>

#include "backends/local/BannerCard.h"
#include "backends/local/Conditions.h"
#include "platform/services/AdMob.h"

namespace local {

/// Calls `callback`, unless it is empty, on a thread that is not the game's.
template <class Callback, class... Arguments>
void Deliver(const Callback& callback, Arguments... arguments) {
  if (callback) std::thread(callback, std::move(arguments)...).join();
}

/// What a load that did not succeed reports.
admob::MaybeError LoadError(Outcome outcome);

/// Keeps the handlers of an ad of any kind.
template <class Interface>
class AdMobAd : public Interface {
 public:
  void SetHandlers(admob::Handlers handlers) override { *on_ = std::move(handlers); }

 protected:
  /// Shared with whatever is on the screen, which may outlive the ad object.
  std::shared_ptr<admob::Handlers> on_ = std::make_shared<admob::Handlers>();
};

class AdMobFullScreen : public AdMobAd<admob::FullScreenAd> {
 public:
  explicit AdMobFullScreen(admob::Format format) : format_(format) {}

  bool CanShow() const override { return !spent_ && batch_ == Conditions::AdBatch(); }
  void Show(std::function<void(admob::Reward)> earned) override;
  void Destroy() override { spent_ = true; }

 private:
  admob::Format format_;
  int batch_ = Conditions::AdBatch();
  bool spent_ = false;
};

template <class Interface>
class AdMobView : public AdMobAd<Interface> {
 public:
  void Show() override { card_.SetVisible(true); }
  void Hide() override { card_.SetVisible(false); }
  void Destroy() override {
    destroyed_ = true;
    card_.Clear();
  }

 protected:
  BannerCard card_;
  bool destroyed_ = false;
};

class AdMobBanner : public AdMobView<admob::BannerView>, public std::enable_shared_from_this<AdMobBanner> {
 public:
  AdMobBanner(admob::BannerSize size, admob::Position position);
  void Load() override;
};

class AdMobNative : public AdMobView<admob::NativeOverlay> {
 public:
  std::string ResponseInfo() const override { return "local test ad"; }
  void Render(const admob::NativeStyle& style, admob::Position position) override;
};

}  // namespace local
