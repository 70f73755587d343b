/*
 * Loads the remote config at start and then lets the rest of the game go on. OnFirstFrame fills
 * the configs with their defaults, then fetches when online or waits one frame when offline.
 * Success, failure, timeout and the offline start all end in InitializeAdNetworks, which sets
 * configsLoaded, starts the ad networks and raises the completion event. The fetch and the timeout
 * race each other, and configsLoaded makes the loser stop, so the event is raised once.
 */
#include "game/KorvelRemoteAds/RemoteConfig/Scripts/FirebaseRemoteConfigManager.h"

#include <fmt/format.h>

#include "game/KorvelRemoteAds/Scripts/AdNetworks.h"
#include "game/KorvelRemoteAds/Scripts/CustomPopups/InternetHandler.h"
#include "game/KorvelRemoteAds/Scripts/Utilities/InternetChecker.h"
#include "platform/core/Backend.h"
#include "platform/ui/Image.h"

namespace KorvelRemoteAds {
namespace {

constexpr float kSecondsPerSprite = 0.05f;

RemoteConfig& Service() { return Backend<RemoteConfig>::Get(); }

// Each reads the service's value as its asset's kind, and returns it as the log shows it.

std::string Read(FirebaseRCBase<std::string>& config) {
  // Serves text and JSON configs alike, as both derive from this base; JSON stays unparsed.
  config.SetValue(Service().GetString(config.GetKey()));
  return config.GetRemoteValue();
}

std::string Read(FirebaseRCNumber& config) {
  config.SetValue(Service().GetNumber(config.GetKey()));
  return ShortestText(config.GetRemoteValue());
}

std::string Read(FirebaseRCBool& config) {
  config.SetValue(Service().GetBool(config.GetKey()));
  return std::string(BoolText(config.GetRemoteValue()));
}

}  // namespace

// Visits each asset under its own type, so a generic visitor reaches the right Read overload.
template <class Visit>
void FirebaseRemoteConfigManager::ForEachConfig(Visit visit) {
  for (const auto& config : allJsonConfigs) visit(*config);
  for (const auto& config : allStringConfigs) visit(*config);
  for (const auto& config : allNumberConfigs) visit(*config);
  for (const auto& config : allBoolConfigs) visit(*config);
}

void FirebaseRemoteConfigManager::OnCreate() {
  Singleton::OnCreate();
  loadingCanvas->SetActive(false);
}

void FirebaseRemoteConfigManager::OnFirstFrame() {
  InternetHandler::Instance()->StartInternetHandler();
  InitAllRemoteConfigs();
  if (InternetChecker::CheckForInternetConnection()) {
    InitializeRemoteConfigAsync();
  } else {
    StartSequence(StartOffline());
  }
  Service().updated.Add(this, &FirebaseRemoteConfigManager::ConfigUpdateListenerEventHandler);
}

void FirebaseRemoteConfigManager::OnDestroy() { Service().updated.Remove(this); }

void FirebaseRemoteConfigManager::InitAllRemoteConfigs() {
  RemoteConfig::Values defaults;
  ForEachConfig([&](auto& config) {
    // Init comes first, so that the value passed on to the service is the default.
    config.Init();
    defaults.emplace(config.GetKey(), config.GetRemoteValue());
  });
  Service().SetDefaults(std::move(defaults));
}

void FirebaseRemoteConfigManager::InitializeRemoteConfigAsync() {
  StartSequence(PlayImageLoadingAnimation());
  StartSequence(StartFetchTimeout());
  Log::Info("FirebaseRemoteConfiManager: Fetching data from server...");
  // A zero cache age asks for fresh values. The callback may come after this object is gone, hence
  // the check of self.
  Service().Fetch(std::chrono::seconds(0), [self = Ref(this)](bool finished) {
    if (self) self->FetchComplete(finished);
  });
}

void FirebaseRemoteConfigManager::FetchComplete(bool finished) {
  if (configsLoaded) return;
  // On this path and the next failure path the configs keep the defaults from Init.
  if (!finished) {
    Log::Error("FirebaseRemoteConfiManager: Retrieval hasn't finished.");
    return InitializeAdNetworks();
  }

  const auto status = Service().Info().lastFetchStatus;
  if (status != RemoteConfig::FetchStatus::Success) {
    Log::Error("FirebaseRemoteConfiManager: FetchComplete was unsuccessful\nLastFetchStatus: {}",
               status == RemoteConfig::FetchStatus::Failure ? "Failure" : "Pending");
    return InitializeAdNetworks();
  }
  Service().Activate([self = Ref(this)] {
    if (self) self->UseActivatedValues();
  });
}

void FirebaseRemoteConfigManager::UseActivatedValues() {
  // Checked again, because the timeout may have run out while the values were being activated.
  if (configsLoaded) return;
  Log::Info("FirebaseRemoteConfiManager: Remote data loaded and ready for use. Last fetch time {}.",
            DateTimeText(Service().Info().fetchTime));
  UpdateFirebaseRCs();
  InitializeAdNetworks();
}

Sequence FirebaseRemoteConfigManager::StartFetchTimeout() {
  while (timeoutForRemoteFetch > 0 && !configsLoaded) {
    co_await WaitRealSeconds(1);
    --timeoutForRemoteFetch;
  }
  if (configsLoaded) co_return;
  // Reads what the service holds at this point, without activating anything; a fetch that ends
  // later is ignored in this run.
  UpdateFirebaseRCs();
  InitializeAdNetworks();
}

Sequence FirebaseRemoteConfigManager::StartOffline() {
  // The other managers read the saved game in this frame, and the start event needs them ready.
  co_await WaitNextFrame();
  InitializeAdNetworks();
}

void FirebaseRemoteConfigManager::UpdateFirebaseRCs() {
  // Read does the real work here: it stores the service's value in the config and returns its
  // text. Without the log call the configs would keep their defaults.
  ForEachConfig([](auto& config) { Log::Info("Remote Value of {} => {}", config.GetKey(), Read(config)); });
}

void FirebaseRemoteConfigManager::InitializeAdNetworks() {
  configsLoaded = true;
  // The networks are started before the event, so its listeners run after that call.
  AdNetworks::Instance()->InitializeNetworks(adSettings);
  OnRemoteConfigFetchCompleted->Raise();
}

Sequence FirebaseRemoteConfigManager::PlayImageLoadingAnimation() {
  loadingCanvas->SetActive(true);
  // Needs at least one sprite, as the lookup throws on an empty list. Shows twenty a second at
  // normal time speed.
  for (size_t i = 0; !configsLoaded; i = (i + 1) % loadingImgSprites.size()) {
    loadingImg->sprite = loadingImgSprites.at(i);
    co_await WaitSeconds(kSecondsPerSprite);
  }
  loadingCanvas->SetActive(false);
}

void FirebaseRemoteConfigManager::ConfigUpdateListenerEventHandler(const RemoteConfig::Update& update) {
  if (update.error) {
    return Log::Info("FirebaseRemoteConfiManager: Error occurred while listening: {}", *update.error);
  }
  Log::Info("FirebaseRemoteConfiManager: Updated keys: {}", fmt::join(update.keys, ", "));
  Log::Info("FirebaseRemoteConfiManager: Updated values will be used upon next start!");
}

}  // namespace KorvelRemoteAds
