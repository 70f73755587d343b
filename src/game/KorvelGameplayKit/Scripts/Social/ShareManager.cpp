/*
 * Captures the screen to a file in the cache folder, then hands the file and a text with the store
 * link to the system's share sheet. The work runs as a sequence, so `ShareApp` returns before the
 * sheet opens.
 */
#include "game/KorvelGameplayKit/Scripts/Social/ShareManager.h"

#include "game/KorvelGameplayKit/Scripts/Social/SocialManager.h"
#include "platform/application/Application.h"
#include "platform/application/Files.h"
#include "platform/core/Backend.h"
#include "platform/core/Log.h"
#include "platform/rendering/ScreenCapture.h"
#include "platform/services/ShareSheet.h"

namespace {

// An iPhone gets the iOS link whatever the target store is. Elsewhere the target store decides,
// and one without a link here gives an empty message, without even the share text.
std::string ShareMessage(const Korvel::GameSettings& settings) {
  const auto with = [&](const std::string& link) { return settings.shareText + "\n" + link; };
  if (Application::Platform() == RuntimePlatform::IPhone) return with(settings.rateusURLIOS);
  switch (settings.targetPlatform) {
    case Korvel::TargetPlatform::GooglePlay: return with(settings.rateusURLAndroid);
    case Korvel::TargetPlatform::AMAZON: return with(settings.rateusURLAmazon);
    default: return "";
  }
}

}  // namespace

void ShareManager::ShareApp() { StartSequence(TakeSSAndShare()); }

Sequence ShareManager::TakeSSAndShare() {
  // The picture is taken once the frame is fully drawn, interface included.
  co_await WaitEndOfFrame();
  const auto path = Application::CacheFolder() / "sharedimg.png";
  if (const auto error = Files::Write(path, ScreenCapture::EncodePng(ScreenCapture::Capture()))) {
    // Sharing the path all the same would send an older picture, or none.
    Log::Error("ShareManager: The screenshot could not be written to {}: {}", path.string(), error.message());
    co_return;
  }
  const std::string message = ShareMessage(*Korvel::SocialManager::Instance()->settings);
  Log::Info("Share Message: {}", message);
  Backend<ShareSheet>::Get().Share({path, Application::ProductName(), message});
}
