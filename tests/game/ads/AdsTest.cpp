/*
 * Drives the ads framework for the tests that derive from this fixture. A launch restarts the
 * engine, writes the remote values to the local server's file, builds the framework and runs until
 * the first ads have loaded, in that order. Tests then act through on-screen controls or the
 * framework itself, and read back what happened from the cards and canvases, the request counts of
 * the local networks, the log and three event counters.
 */
#include "tests/game/ads/AdsTest.h"

#include "backends/local/Cards.h"
#include "backends/local/LocalAdMob.h"
#include "backends/local/LocalMax.h"
#include "backends/local/LocalRemoteConfig.h"
#include "content/services/AdFramework.h"
#include "platform/application/Files.h"
#include "platform/core/Backend.h"
#include "platform/ui/Canvas.h"
#include "tools/common/Hands.h"

AdsTest::AdsTest() {
  settings.probeUrl = server.Url();
  // A power of two is exact in binary, so 32 frames add up to one second without rounding drift.
  frameSeconds = 1.0f / 32;
}

// Counts and log start from nothing on each start, so they speak of the current run alone.
void AdsTest::OnStart() {
  starts = rewards = notAvailable = 0;
  log.clear();
  FirebaseRemoteConfigManager::OnRemoteConfigFetchCompleted->Add([this] { ++starts; });
  AdNetworks::OnRewardGiven->Add([this] { ++rewards; });
  AdNetworks::OnRewardedAdNotAvailable->Add([this] { ++notAvailable; });
}

void AdsTest::Serve(std::string_view json) {
  // Write returns an error value, which is false on success.
  ASSERT_FALSE(Files::Write(folder.Path() / local::LocalRemoteConfig::kServerFile, json));
}

void AdsTest::Create(const std::function<void(SceneObject&)>& tweak) {
  Build("Ads", [&](SceneObject& root) {
    content::AddAdFramework(root, "{}");
    const auto remote = root.GetInChildren<FirebaseRemoteConfigManager>();
    AdSettings adSettings = *remote->adSettings;
    if (changeSettings) changeSettings(adSettings);
    // The settings are edited as a copy and put in as a new object, which leaves the shipped one
    // as it was. The tweak comes last and sees the finished tree.
    remote->adSettings = std::make_shared<AdSettings>(adSettings);
    if (tweak) tweak(root);
  });
}

void AdsTest::Launch(std::string_view json) {
  Restart();
  // The values are in place before the framework exists, so its first fetch finds them.
  Serve(json);
  Create();
  Run(kSettleSeconds);
}

std::string AdsTest::OnScreen() {
  const auto card = local::FullScreenCard::Current();
  return card ? card->What().network + " " + card->What().format : "";
}

std::vector<std::string> AdsTest::Banners() {
  std::vector<std::string> names;
  for (const Canvas* canvas : Canvas::InDrawingOrder()) {
    // Native overlays and rectangles are found here as well, since they share the banner sorting
    // level.
    if (canvas->sortingOrder == static_cast<int>(local::Level::Banner))
      names.push_back(canvas->Object().Name());
  }
  return names;
}

bool AdsTest::Sees(std::string_view text) { return std::ranges::count(Ui::ShownTexts(), text) > 0; }

int AdsTest::Requests(const std::string& unit) {
  // A copy, so the lookups below may add missing keys as zero without touching the network's own
  // counts.
  auto all = dynamic_cast<local::LocalAdMob&>(Backend<admob::Sdk>::Get()).Requests();
  const auto& max = dynamic_cast<local::LocalMax&>(Backend<applovin::Sdk>::Get()).Requests();
  all.insert(max.begin(), max.end());
  // Units are counted with and without the sample prefix: "admob-google-static" also finds
  // "sample-admob-google-static".
  return all["sample-" + unit] + all[unit];
}

void AdsTest::Press(std::string_view control) {
  EXPECT_TRUE(Hands::Press(control)) << "there is no control " << control;
  Frames(Hands::kGestureFrames);
}

std::string AdsTest::Dismiss() {
  // The name is read before the press, because the card is gone afterwards. Half a second passes
  // even when there was no ad, which matters to tests that count time.
  std::string shown = OnScreen();
  if (!shown.empty()) Press("Close");
  Run(0.5f);
  return shown;
}

void AdsTest::LeaveAndComeBack() {
  Application::Pause();
  Frames(2);
  Application::Resume();
  Frames(2);
}
