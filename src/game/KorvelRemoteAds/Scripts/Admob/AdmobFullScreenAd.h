// What AdMob's interstitial and rewarded wrappers share: one ad, held from its load until the next request.
//
// It is mixed into a component, which says what follows a load, a close and a failure to open.
#pragma once

#include <memory>
#include <string>

#include "platform/services/AdMob.h"

class Component;

namespace KorvelRemoteAds {

class AdmobFullScreenAd {
 public:
  virtual ~AdmobFullScreenAd() = default;

 protected:
  /// `name` is the owner's own field, which is filled in later.
  AdmobFullScreenAd(Component& owner, const std::string& name) : owner_(owner), name_(name) {}

  /// Lets go of the held ad and loads another.
  void Load(admob::Format format, const std::string& unitId);
  bool CanShow() const { return ad_ && ad_->CanShow(); }
  bool Show(std::function<void(admob::Reward)> earned);
  void Release();
  /// Logs `news` straight after the name.
  void Report(const std::string& news) const;

 private:
  virtual void OnLoadEnded(bool loaded) = 0;
  virtual void OnClosed() = 0;
  virtual void OnFailedToOpen(const admob::MaybeError& error) = 0;

  void Receive(std::shared_ptr<admob::FullScreenAd> ad, const admob::MaybeError& error);
  admob::Handlers MakeHandlers();

  Component& owner_;
  const std::string& name_;
  std::shared_ptr<admob::FullScreenAd> ad_;
};

}  // namespace KorvelRemoteAds
