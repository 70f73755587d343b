// The one palette, type scale and set of measures that every screen shares. Lengths are design units.
#pragma once

#include "platform/ui/Rect.h"
#include "platform/ui/Text.h"

namespace content::theme {

// Forest greens, from the deepest shade to the lit edge of a card.
inline constexpr Color kNight = Rgb(0x07130f);
inline constexpr Color kForest = Rgb(0x10281f);
inline constexpr Color kPine = Rgb(0x1b3d2f);
inline constexpr Color kMoss = Rgb(0x2f5f47);
// Amber is for what the player came for: the way on, coins, rewards.
inline constexpr Color kAmber = Rgb(0xffb530);
inline constexpr Color kEmber = Rgb(0xe8801a);
inline constexpr Color kLeaf = Rgb(0x7fd15c);
inline constexpr Color kBlood = Rgb(0xf0533f);
inline constexpr Color kSky = Rgb(0x5cc4f0);
// Text: on dark, quieter on dark, and on amber.
inline constexpr Color kCream = Rgb(0xfbf3df);
inline constexpr Color kSage = Rgb(0xa9c2ae);
inline constexpr Color kBark = Rgb(0x3a1f05);

/// A step of the type scale.
struct Type {
  Font font;
  float size;
  Color color;
};
inline constexpr Type kDisplay{Font::Title, 72, kCream};
inline constexpr Type kTitle{Font::Title, 44, kCream};
inline constexpr Type kHeading{Font::Title, 30, kCream};
inline constexpr Type kNumber{Font::Bold, 28, kCream};
inline constexpr Type kStrong{Font::Bold, 22, kCream};
inline constexpr Type kBody{Font::Body, 22, kCream};
inline constexpr Type kCaption{Font::Bold, 16, kSage};

/// From the edge of the screen or of a panel to what is in it, and between neighbours.
inline constexpr float kMargin = 28;
inline constexpr float kGap = 16;
inline constexpr Vec2 kButtonSize{280, 72};
inline constexpr Vec2 kIconButtonSize{72, 72};
/// The strip at the top of a popup that holds its title.
inline constexpr float kPopupHeader = 84;

// No control may lie under a banner. The standard one sits at the bottom centre of every screen; the medium
// rectangle takes its place at the bottom left while paused, in the settings, after a failure and while
// loading. A centred popup no wider than `kWidestPopup` and no taller than `kTallestPopup` clears both.
inline constexpr Vec2 kBannerSize{468, 60};
inline constexpr Vec2 kRectangleBannerSize{300, 250};
inline constexpr float kWidestPopup = 660;
inline constexpr float kTallestPopup = 580;

/// Where they lie on the screen now, in pixels.
Rect BannerArea();
Rect RectangleBannerArea();

}  // namespace content::theme
