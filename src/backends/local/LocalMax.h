// AppLovin MAX without a network: every well-formed unit serves a test card and earns a token amount.
#pragma once

#include <map>
#include <utility>

#include "backends/local/BannerCard.h"
#include "backends/local/Conditions.h"
#include "platform/services/AppLovinMax.h"

namespace local {

class LocalMax : public applovin::Sdk {
 public:
  using Format = applovin::Format;

  void Initialize() override;
  void ShowConsentFlow(std::function<void(std::optional<std::string> error)> ended) override;
  void ShowMediationDebugger() override;

  void Load(Format format, const std::string& unitId) override;
  bool IsReady(Format format, const std::string& unitId) const override;
  void Show(Format format, const std::string& unitId) override;

  void CreateView(Format format, const std::string& unitId, applovin::Position position) override;
  void SetViewBackground(Format format, const std::string& unitId, Color color) override;
  void SetViewVisible(Format format, const std::string& unitId, bool visible) override;
  void DestroyView(Format format, const std::string& unitId) override;

  /// How often each unit has been asked for: what the debugger shows.
  const std::map<std::string, int>& Requests() const { return requests_; }

 private:
  using Unit = std::pair<Format, std::string>;

  /// Calls `loaded` and announces the ad, or announces the failure.
  void Request(const Unit& unit, std::function<void()> loaded);
  void Present(const Unit& unit, bool possible);
  BannerCard* FindView(const Unit& unit);

  /// The full-screen ads in hand, each with the batch that it came in.
  std::map<Unit, int> ready_;
  std::map<Unit, BannerCard> views_;
  std::map<std::string, int> requests_;
};

}  // namespace local
