// Slides the level list from page to page: for the arrows beside it, and to finish what a drag or the wheel
// began.
#pragma once

#include "platform/scene/Component.h"

class ScrollView;

namespace content {

class PageTurner : public Component {
 public:
  Ref<ScrollView> list;

  /// The page that fills most of the view, from 0.
  int Page() const;
  void TurnBy(int pages);

 protected:
  void OnFrame() override;

 private:
  void TurnTo(int page);
  Sequence SlideTo(float position);

  SequenceHandle slide_;
  int target_ = 0;
  /// In pages.
  float lastPlace_ = 0;
  bool movingOn_ = true;
};

}  // namespace content
