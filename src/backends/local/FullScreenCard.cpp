/*
 * Puts one test ad at a time over the paused app and reports how it ends. For a rewarded ad, a
 * tick handler counts the seconds and calls earned once. Closing takes the layer away, resumes the
 * app and calls closed, whether or not the reward was earned.
 */
#include "backends/local/FullScreenCard.h"

#include <fmt/core.h>

#include "backends/local/Cards.h"
#include "platform/application/Application.h"
#include "platform/services/MainQueue.h"
#include "platform/time/Time.h"

namespace local {

bool FullScreenCard::Open(Showing showing) {
  if (*current_) return false;
  AddLayer("Full-screen test ad", Level::FullScreen, [&](SceneObject& layer) {
    *current_ = layer.Add<FullScreenCard>(std::move(showing));
    // CountDown writes to status_ and progress_, so the card must be furnished before OnEnable
    // runs.
    Current()->Furnish();
  });
  Application::Pause();
  return true;
}

void FullScreenCard::Furnish() {
  using namespace anchors;
  constexpr float kWidth = 480;
  AddCover(Object(), kSlate);
  SceneObject& card = AddBox(Object(), "Card", {.size = {560, 400}}, kSlateCard).Object();

  SceneObject& badge = AddBox(card, "Badge", {kTop, {0, -40}, {72, 72}}, kBlue).Object();
  AddText(badge, "Ad", {.size = {72, 72}}, {Font::Bold, 32}, kSlate);
  AddText(card, "Test ad", {kTop, {0, -126}, {kWidth, 52}}, {Font::Bold, 42});
  AddText(card, showing_.network + "  ·  " + showing_.format, {kTop, {0, -180}, {kWidth, 30}},
          {Font::Body, 20}, kGrey);
  status_ = AddText(card, "A real ad would play here.", {kTop, {0, -232}, {kWidth, 30}}, {Font::Body, 20});

  if (IsRewarded()) {
    const Spot bar{kTop, {0, -272}, {320, 6}};
    AddElement(card, "Track", bar).Add<Image>().color = kSlateRaised;
    progress_ = AddElement(card, "Progress", bar).Add<Image>();
    progress_->color = kBlue;
  }
  AddCloseButton(card, {kBottom, {0, 36}, {200, 56}}, [this] { Close(); });
}

void FullScreenCard::OnEnable() {
  if (!IsRewarded()) return;
  // The game's frames stand still behind the ad; the services' do not.
  openedAt_ = Time::Real();
  MainQueue::OnTick().Add(this, &FullScreenCard::CountDown);
  CountDown();
}

void FullScreenCard::CountDown() {
  const auto watched = static_cast<float>(Time::Real() - openedAt_);
  progress_->fillAmount = Clamp01(watched / kSecondsToEarn);
  if (watched < kSecondsToEarn) {
    // Rounded up: after 0.4 s, 2.6 s remain and the text says 3, so it does not say 0 while time
    // is left.
    status_->text =
        fmt::format("Reward in {:.0f} s. Closing now gives it up.", std::ceil(kSecondsToEarn - watched));
    return;
  }
  // Unhooking here keeps the reward from being paid again at the next tick.
  MainQueue::OnTick().Remove(this);
  status_->text = "Reward earned!";
  status_->color = progress_->color = kGold;
  paid_ = true;
  showing_.earned();
}

void FullScreenCard::Close() {
  // A second press before the layer is destroyed ends here, so closed is called once.
  if (Current().Get() != this) return;
  *current_ = nullptr;
  MainQueue::OnTick().Remove(this);
  RemoveLayer(Object());
  Application::Resume();
  // Comes last, so that the callback finds no current card and can open the next; this object
  // lives on until the end of the frame.
  showing_.closed();
}

}  // namespace local
