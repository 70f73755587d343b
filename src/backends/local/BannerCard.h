// The test card of an ad that sits on top of the game: a banner, a medium rectangle or a native overlay.
//
// It shows once it has been filled and asked to. Only its small link takes presses.
#pragma once

#include <functional>
#include <string>

#include "backends/local/Cards.h"

namespace local {

class BannerCard {
 public:
  static constexpr Vec2 kStandardSize{468, 60};
  static constexpr Vec2 kRectangleSize{300, 250};

  struct Look {
    std::string network;
    std::string format;
    Vec2 size = kStandardSize;
    Vec2 anchor = anchors::kBottom;
    /// The view's own colour, which shows as a rim around the ad.
    Color background = kSlateRaised;
    Color linkBackground = kSlateCard;
    Color linkColor = kGrey;
    TextStyle linkStyle{Font::Body, 14};
  };

  Look look;

  /// Puts an ad in the view, in place of any that was there.
  void Fill(std::function<void()> clicked);
  void SetVisible(bool visible);
  void Clear();

 private:
  void Furnish(SceneObject& layer, std::function<void()> clicked) const;

  Ref<SceneObject> layer_;
  bool visible_ = false;
};

}  // namespace local
