// The AdMob network: every ad is an object that is loaded, shown and destroyed.
//
// Callbacks may come on any thread. Whoever registers one does nothing there but hand the work to
// `Sdk::RunOnNextUpdate`. Everything else is for the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Math.h"

namespace admob {

enum class Format { AppOpen, Interstitial, Rewarded, Banner, Native };
enum class Position { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
enum class BannerSize { Standard, MediumRectangle };
enum class AppState { Background, Foreground };

struct Error {
  int code = 0;
  std::string message;

  std::string Text() const { return message + " (code " + std::to_string(code) + ")"; }
};
using MaybeError = std::optional<Error>;

struct PaidValue {
  /// In millionths of the currency's unit.
  int64_t value = 0;
  std::string currencyCode;
};

struct Reward {
  std::string type;
  double amount = 0;
};

struct InitializationStatus {
  enum class State { NotReady, Ready };
  /// By the name of the mediation adapter.
  std::map<std::string, State> adapters;
  std::string text;
};

/// What an ad tells its holder. Any of them may be left empty.
struct Handlers {
  /// These two are for banners, which load themselves.
  std::function<void()> loaded;
  std::function<void(MaybeError)> loadFailed;

  std::function<void(PaidValue)> paid;
  std::function<void()> impression;
  std::function<void()> clicked;
  /// Of full-screen content: the ad itself, or the page behind a banner.
  std::function<void()> opened;
  std::function<void()> closed;
  std::function<void(MaybeError)> failedToOpen;
};

class Ad {
 public:
  virtual ~Ad() = default;

  virtual void SetHandlers(Handlers handlers) = 0;
  virtual void Destroy() = 0;
};

class FullScreenAd : public Ad {
 public:
  /// False once it has been shown, has expired or is destroyed.
  virtual bool CanShow() const = 0;
  /// Only a rewarded ad calls `earned`.
  virtual void Show(std::function<void(Reward)> earned) = 0;
};

/// An ad that sits on top of the game.
class View : public Ad {
 public:
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

class BannerView : public View {
 public:
  virtual void Load() = 0;
};

struct NativeOptions {
  enum class Aspect { Any, Landscape, Portrait, Square };
  Aspect mediaAspect = Aspect::Any;
  Position adChoices = Position::TopRight;
};

struct NativeStyle {
  struct TextStyle {
    Color background = kBlack;
    Color color = kWhite;
    int fontSize = 12;
    bool bold = false;
  };

  /// "small" or "medium".
  std::string templateId;
  Color mainBackground = kWhite;
  TextStyle callToAction;
};

class NativeOverlay : public View {
 public:
  virtual std::string ResponseInfo() const = 0;
  virtual void Render(const NativeStyle& style, Position position) = 0;
};

/// The end of a load: an ad, an error or, rarely, neither.
template <class Kind>
using Loaded = std::function<void(std::shared_ptr<Kind>, MaybeError)>;

class Sdk {
 public:
  virtual ~Sdk() = default;

  /// Runs `action` on the main thread in the next frame, after those queued before it. Safe from any thread.
  virtual void RunOnNextUpdate(std::function<void()> action) = 0;

  virtual void Initialize(std::function<void(InitializationStatus)> ended) = 0;
  /// The unit that always serves a test ad.
  virtual std::string TestUnitId(Format format) const = 0;
  virtual void SetPauseAppOnIPhone(bool pause) = 0;
  virtual void OpenAdInspector(std::function<void(MaybeError)> closed) = 0;

  virtual void LoadFullScreen(Format format, const std::string& unitId, Loaded<FullScreenAd> loaded) = 0;
  virtual void LoadNative(const std::string& unitId, NativeOptions options, Loaded<NativeOverlay> loaded) = 0;
  virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, BannerSize size,
                                                   Position position) = 0;

  /// Tells `listener` whenever the app leaves the front or comes back, until `key` is unsubscribed.
  virtual void SubscribeAppState(const void* key, std::function<void(AppState)> listener) = 0;
  virtual void UnsubscribeAppState(const void* key) = 0;
};

}  // namespace admob
