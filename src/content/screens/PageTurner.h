// Slides the level list from page to page, for the arrows beside it.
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

 private:
  Sequence SlideTo(float position);

  SequenceHandle slide_;
  int target_ = 0;
};

}  // namespace content
