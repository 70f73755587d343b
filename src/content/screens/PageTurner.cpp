/*
 * Brings the level list to rest on a whole page. In each frame `OnFrame` notes which way the list
 * last moved and, once no pointer is held and no slide is running, sends it on that way. Presses
 * come through `TurnBy`. Both end in `TurnTo`, which replaces a running slide with a new one.
 */
#include "content/screens/PageTurner.h"

#include "game/KorvelGameplayKit/Scripts/UI/LevelSelectionUI.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"
#include "platform/time/Tween.h"
#include "platform/ui/ScrollView.h"

namespace content {
namespace {

using Korvel::LevelSelectionUI;

constexpr float kSlideTime = 0.3f;
/// In pages.
constexpr float kNearEnough = 0.001f;

int WithinTheList(int page) { return std::clamp(page, 0, LevelSelectionUI::kPages - 1); }

}  // namespace

int PageTurner::Page() const {
  return WithinTheList(
      static_cast<int>(std::lround(list->GetNormalizedPosition() / LevelSelectionUI::kPageStep)));
}

// During a slide the count starts from its goal: two quick presses on page 2 lead to 4.
void PageTurner::TurnBy(int pages) {
  // Quick presses add up.
  TurnTo((slide_.IsRunning() ? target_ : Page()) + pages);
}

void PageTurner::OnFrame() {
  const float place = list->GetNormalizedPosition() / LevelSelectionUI::kPageStep;
  if (place != lastPlace_) movingOn_ = place > lastPlace_;
  lastPlace_ = place;
  const bool onAPage = std::abs(place - static_cast<float>(Page())) < kNearEnough;
  if (onAPage || slide_.IsRunning() || std::ranges::any_of(Input::Pointers(), &Pointer::held)) return;
  // From 1.3 the list goes to 2 if it was moving on, and back to 1 if not.
  TurnTo(static_cast<int>(movingOn_ ? std::ceil(place) : std::floor(place)));
}

void PageTurner::TurnTo(int page) {
  target_ = WithinTheList(page);
  slide_.Stop();
  slide_ = StartSequence(SlideTo(static_cast<float>(target_) * LevelSelectionUI::kPageStep));
}

Sequence PageTurner::SlideTo(float position) {
  const float from = list->GetNormalizedPosition();
  for (float elapsed = 0; elapsed < kSlideTime;) {
    co_await WaitNextFrame();
    elapsed += Time::UnscaledDelta();
    // The last step is clamped to 1, so the slide ends exactly on `position`.
    list->SetNormalizedPosition(Lerp(from, position, Eased(Ease::OutQuad, Clamp01(elapsed / kSlideTime))));
  }
}

}  // namespace content
