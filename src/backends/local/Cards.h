// The few parts that the local services' screens are made of. They are plain slate on purpose: nobody
// should take them for the game's own.
#pragma once

#include <functional>
#include <string>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class Button;

namespace local {

inline constexpr Color kSlate = Rgb(0x151b20);
inline constexpr Color kSlateCard = Rgb(0x222b32);
inline constexpr Color kSlateRaised = Rgb(0x323e47);
inline constexpr Color kChalk = Rgb(0xeef2f5);
inline constexpr Color kGrey = Rgb(0x93a1ad);
inline constexpr Color kBlue = Rgb(0x5aa2f0);
inline constexpr Color kGold = Rgb(0xf2c14e);

/// The services' canvases lie over all of the game's.
enum class Level { Banner = 900, Sheet = 1900, FullScreen = 2000 };

/// The element's `anchor` point, in fractions, lies `offset` from the same point of its parent.
struct Spot {
  Vec2 anchor{0.5f, 0.5f};
  Vec2 offset{0, 0};
  Vec2 size{0, 0};
};

namespace anchors {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kMiddle{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchors

/// A new canvas that outlives scene loads and takes input while the app is paused.
SceneObject& AddLayer(std::string name, Level level, const std::function<void(SceneObject&)>& furnish);
/// Takes it off the screen now, and destroys it at the end of the frame.
void RemoveLayer(SceneObject& layer);
/// Covers the screen, stops every press and frees the mouse.
void AddCover(SceneObject& layer, Color color);

SceneObject& AddElement(SceneObject& parent, std::string name, Spot spot);
/// With rounded corners.
Image& AddBox(SceneObject& parent, std::string name, Spot spot, Color color);
Text& AddText(SceneObject& parent, std::string text, Spot spot, TextStyle style, Color color = kChalk);
/// Its object is named after the caption.
Button& AddTextButton(SceneObject& parent, std::string caption, Spot spot, Color color,
                      std::function<void()> action);
/// Named "Close"; Esc presses it too.
Button& AddCloseButton(SceneObject& parent, Spot spot, std::function<void()> action);
Image& AddStar(SceneObject& parent, std::string name, Spot spot, Color color);

}  // namespace local
