// The AppLovin MAX network: ads are named by their unit id, and news comes for each format.
//
// Every notification is raised on the main thread.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Math.h"

namespace applovin {

enum class Format { AppOpen, Banner, MediumRectangle, Interstitial, Rewarded };
inline constexpr std::array kFormats{Format::AppOpen, Format::Banner, Format::MediumRectangle,
                                     Format::Interstitial, Format::Rewarded};

enum class Position {
  TopLeft,
  TopCenter,
  TopRight,
  Centered,
  CenterLeft,
  CenterRight,
  BottomLeft,
  BottomCenter,
  BottomRight,
};

struct Configuration {
  enum class Geography { Unknown, Gdpr, Other };
  bool success = false;
  Geography consentGeography = Geography::Unknown;
};

struct AdInfo {
  std::string networkName;
  std::string adUnitId;
  std::string adFormat;
  /// In US dollars.
  double revenue = 0;
  std::string dspName;
};

struct ErrorInfo {
  std::string adUnitId;
  std::string adLoadFailureInfo;
};

struct Reward {
  std::string label;
  int amount = 0;
};

/// The news of one format.
struct Notifications {
  Event<const AdInfo&> loaded;
  Event<const ErrorInfo&> loadFailed;
  Event<const AdInfo&> displayed;
  Event<const ErrorInfo&, const AdInfo&> displayFailed;
  Event<const AdInfo&> clicked;
  Event<const AdInfo&> revenuePaid;
  Event<const Reward&, const AdInfo&> rewardReceived;
  Event<const AdInfo&> hidden;

  void Remove(const Tracked* owner) {
    for (auto* event : {&loaded, &displayed, &clicked, &revenuePaid, &hidden}) event->Remove(owner);
    loadFailed.Remove(owner);
    displayFailed.Remove(owner);
    rewardReceived.Remove(owner);
  }
};

class Sdk {
 public:
  virtual ~Sdk() = default;

  virtual void Initialize() = 0;
  /// `ended` is given the consent platform's message when the flow could not be shown.
  virtual void ShowConsentFlow(std::function<void(std::optional<std::string> error)> ended) = 0;
  virtual void ShowMediationDebugger() = 0;

  // The full-screen formats.

  virtual void Load(Format format, const std::string& unitId) = 0;
  virtual bool IsReady(Format format, const std::string& unitId) const = 0;
  virtual void Show(Format format, const std::string& unitId) = 0;

  // The banner and the medium rectangle. A new view loads by itself.

  virtual void CreateView(Format format, const std::string& unitId, Position position) = 0;
  virtual void SetViewBackground(Format format, const std::string& unitId, Color color) = 0;
  virtual void SetViewVisible(Format format, const std::string& unitId, bool visible) = 0;
  virtual void DestroyView(Format format, const std::string& unitId) = 0;

  Notifications& On(Format format) { return notifications_[static_cast<size_t>(format)]; }
  Event<const Configuration&> initialized;

 private:
  std::array<Notifications, kFormats.size()> notifications_;
};

}  // namespace applovin
