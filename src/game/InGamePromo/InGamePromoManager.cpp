/*
 * Fills two promo slots from an asset and shows or hides them on request. Enabling the object
 * chooses an app for each slot through Fill; the first frame then connects the video players to
 * their textures and hides everything until TogglePromoContent(true). A Slot holds references, so
 * what Fill writes lands in the manager's own fields, where the link methods read the URLs.
 */
#include "game/InGamePromo/InGamePromoManager.h"

#include "platform/application/Application.h"
#include "platform/core/Random.h"
#include "platform/rendering/VideoPlayer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace Korvel {
namespace {

constexpr float kShortestWait = 2;
constexpr float kLongestWait = 4;
constexpr float kSecondsPerScreenshot = 2;

}  // namespace

void InGamePromoManager::OnCreate() { promoCanvas = Object().Get<Canvas>(); }

void InGamePromoManager::OnEnable() {
  InitPermanentPromoAppUI();
  InitRandomPromoAppUI();
}

void InGamePromoManager::OnFirstFrame() {
  for (const Slot& slot : {RandomSlot(), PermanentSlot()}) {
    VideoPlayer& player = *slot.appVideoPlayer;
    // The player must draw into the very texture that the raw image shows. A texture of any other
    // kind makes the cast, and so the target, null.
    const auto shown =
        std::dynamic_pointer_cast<const RenderTexture>(player.Object().Get<RawImage>()->texture);
    player.targetTexture = std::const_pointer_cast<RenderTexture>(shown);
  }
  TogglePromoContent(false);
}

void InGamePromoManager::InitPermanentPromoAppUI() {
  const auto& apps = promoAppsAsset->promoApps;
  // Searching from the back means that the last of several fixed apps wins. With none, the slot
  // stays as it was.
  const auto last = std::find_if(apps.rbegin(), apps.rend(), [](const PromoApp& app) { return app.isFixed; });
  if (last != apps.rend()) Fill(PermanentSlot(), *last);
}

void InGamePromoManager::InitRandomPromoAppUI() {
  std::vector<const PromoApp*> others;
  for (const PromoApp& app : promoAppsAsset->promoApps) {
    if (!app.isFixed) others.push_back(&app);
  }
  if (!others.empty()) Fill(RandomSlot(), *Random::Pick(others));
}

void InGamePromoManager::Fill(const Slot& slot, const PromoApp& app) {
  slot.appNameText->text = app.appName;
  slot.appIcon->sprite = app.appIcon;
  // A link is of use only when the store is one that this device has.
  const TargetPlatform store = promoAppsAsset->targetPlatform;
  const bool onAndroid = Application::Platform() == RuntimePlatform::Android;
  // Android takes the link unless the store is IOS, and every other platform takes it only when
  // the store is IOS. Otherwise appURL keeps its earlier value.
  if (onAndroid == (store != TargetPlatform::IOS)) slot.appURL = app.URL(store);

  // A video takes precedence: screenshots are shown only for an app without one.
  slot.appVideoPlayer->Object().SetActive(app.promoVideo != nullptr);
  slot.appSS->Object().SetActive(!app.promoVideo);
  if (app.promoVideo) {
    slot.appVideoPlayer->clip = app.promoVideo;
  } else if (!app.appScreenshots.empty()) {
    StartSequence(AnimateScreenShots(slot.appSS, app.appScreenshots));
  }
}

// Loops without end, so it takes its own copy of the sprites to outlive the call. The list must
// not be empty, which Fill checks before starting it.
Sequence InGamePromoManager::AnimateScreenShots(Ref<Image> img, std::vector<Sprite> sprites) {
  for (size_t i = 0;; i = (i + 1) % sprites.size()) {
    img->sprite = sprites[i];
    co_await WaitSeconds(kSecondsPerScreenshot);
  }
}

void InGamePromoManager::TogglePromoContent(bool show) {
  if (promoCanvas) {
    promoCanvas->SetEnabled(show);
    promoCanvas->raycaster = show;
  }
  if (show) {
    // The control that starts the level appears only after a random wait of 2 to 4 seconds.
    CallAfter("ReadyText", Random::Range(kShortestWait, kLongestWait), &InGamePromoManager::ReadyText);
  } else {
    readyText->Object().SetActive(false);
  }

  for (const Slot& slot : {RandomSlot(), PermanentSlot()}) {
    slot.appIcon->Object().Parent()->SetActive(show);
    VideoPlayer& player = *slot.appVideoPlayer;
    // A slot filled with screenshots may have no clip, and then there is nothing to play or stop.
    if (!player.clip) continue;
    if (show) {
      player.Play();
    } else {
      player.Stop();
    }
  }
}

void InGamePromoManager::ReadyText() { readyText->Object().SetActive(true); }

void InGamePromoManager::OpenPermanentAppLink() { Application::OpenUrl(appURLPermanent); }

void InGamePromoManager::OpenRandomAppLink() { Application::OpenUrl(appURLRandom); }

}  // namespace Korvel
