// A dialog of a local service: a card over the dimmed game, with a title and a close button.
#pragma once

#include <functional>
#include <string>

#include "backends/local/Cards.h"

namespace local {

struct Sheet {
  static constexpr float kMargin = 28;

  std::string title;
  /// The room under the title.
  Vec2 bodySize{560, 120};
  /// Fills that room. Calling `close` does what the close button does.
  std::function<void(SceneObject& body, const std::function<void()>& close)> furnish;
  std::function<void()> closed;

  void Open() const;
  /// A sheet with nothing but a paragraph.
  static Sheet Message(std::string title, std::string text, std::function<void()> closed = nullptr);
};

}  // namespace local
