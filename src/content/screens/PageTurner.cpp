#include "content/screens/PageTurner.h"

#include "game/KorvelGameplayKit/Scripts/UI/LevelSelectionUI.h"
#include "platform/time/Time.h"
#include "platform/time/Tween.h"
#include "platform/ui/ScrollView.h"

namespace content {
namespace {

using Korvel::LevelSelectionUI;

constexpr float kSlideTime = 0.3f;

int WithinTheList(int page) { return std::clamp(page, 0, LevelSelectionUI::kPages - 1); }

}  // namespace

int PageTurner::Page() const {
  return WithinTheList(
      static_cast<int>(std::lround(list->GetNormalizedPosition() / LevelSelectionUI::kPageStep)));
}

void PageTurner::TurnBy(int pages) {
  // Quick presses add up.
  target_ = WithinTheList((slide_.IsRunning() ? target_ : Page()) + pages);
  slide_.Stop();
  slide_ = StartSequence(SlideTo(static_cast<float>(target_) * LevelSelectionUI::kPageStep));
}

Sequence PageTurner::SlideTo(float position) {
  const float from = list->GetNormalizedPosition();
  for (float elapsed = 0; elapsed < kSlideTime;) {
    co_await WaitNextFrame();
    elapsed += Time::UnscaledDelta();
    list->SetNormalizedPosition(Lerp(from, position, Eased(Ease::OutQuad, Clamp01(elapsed / kSlideTime))));
  }
}

}  // namespace content
