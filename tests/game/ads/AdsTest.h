// The ads framework as the content builds it, on the local services, online through a server on loopback.
#pragma once

#include <gmock/gmock.h>

#include "backends/local/Conditions.h"
#include "backends/local/FullScreenCard.h"
#include "game/KorvelRemoteAds/RemoteConfig/Scripts/FirebaseRemoteConfigManager.h"
#include "game/KorvelRemoteAds/Scripts/AdNetworks.h"
#include "game/KorvelRemoteAds/Scripts/AdSettings.h"
#include "tests/support/EngineTest.h"
#include "tools/common/LoopbackServer.h"

using namespace KorvelRemoteAds;
using local::Outcome;
using local::Step;
using testing::ElementsAre;
using testing::IsEmpty;
namespace Conditions = local::Conditions;

class AdsTest : public EngineTest {
 protected:
  /// Long enough for the fetch, both networks' starts and their first loads.
  static constexpr float kSettleSeconds = 2;

  AdsTest();
  void OnStart() override;

  /// What the remote server holds from now on.
  void Serve(std::string_view json);
  /// Builds the framework with every placement on, as `adSettings` and `tweak` say. No frame runs.
  void Create(const std::function<void(SceneObject&)>& tweak = nullptr);
  /// Starts a fresh run with these remote values, and waits until the first ads are in.
  void Launch(std::string_view json = "{}");

  static AdNetworks& Ads() { return *AdNetworks::Instance(); }
  /// "AdMob Interstitial"; empty when no full-screen ad is up.
  static std::string OnScreen();
  /// The banners that are showing, named the same way.
  static std::vector<std::string> Banners();
  static bool Sees(std::string_view text);
  /// How often a unit, such as "admob-google-static", has been asked for.
  static int Requests(const std::string& unit);

  void Press(std::string_view control);
  /// Closes the full-screen ad, lets its successor load, and returns what it was. Empty when there was none.
  std::string Dismiss();
  void LeaveAndComeBack();

  LoopbackServer server;
  /// Applied to the shipped ad settings.
  std::function<void(AdSettings&)> changeSettings;
  int starts = 0;
  int rewards = 0;
  int notAvailable = 0;
};
