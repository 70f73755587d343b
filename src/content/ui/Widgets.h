// The widget set that every screen is built from. Each function adds a child to `parent`.
//
//   SceneObject& screen = AddScreen(canvas, "Exit");
//   SceneObject& card = AddPopup(screen, "Leave the hunt?", {560, 300});
//   AddButton(card, "Stay", {kBottom, {-130, 28}, {240, 72}}, ButtonStyle::Secondary, Hides(screen));
//
// A control's object is named after its caption unless a name is given; tests and tools find it by that.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "content/ui/Icons.h"
#include "content/ui/Theme.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace content {

inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kMidLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kMidRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

/// The element's `anchor` point lies `offset` (right and up) from the same point of its parent. A size of 0
/// along an axis fills the parent along it, so `{}` is the whole parent.
struct Place {
  Vec2 anchor = kCentre;
  Vec2 offset{0, 0};
  Vec2 size{0, 0};
};

using Action = std::function<void()>;
Action Hides(SceneObject& object);
Action Shows(SceneObject& object);
/// Calls a method of a component, through a `Ref`.
template <class T, class Base>
Action Calls(T& target, void (Base::*method)()) {
  return [ref = Ref<T>(target), method] { ((*ref).*method)(); };
}

// Structure.

Canvas& AddCanvas(SceneObject& parent, std::string name, int sortingOrder = 0);
/// An empty rectangle, with its pivot in its middle.
SceneObject& AddGroup(SceneObject& parent, std::string name, Place place = {});

enum class Backdrop {
  None,    ///< The scene shows, and presses pass through.
  Shade,   ///< The scene shows, darkened toward the top and the bottom; presses pass through.
  Dim,     ///< The scene shows faintly, and presses stop.
  Forest,  ///< A painted forest at dusk hides the scene, and presses stop.
};
/// A root that fills the canvas.
SceneObject& AddScreen(SceneObject& parent, std::string name, Backdrop backdrop = Backdrop::Dim);

enum class PanelStyle {
  Card,   ///< Raised and opaque, with a soft shadow. Presses stop at it.
  Tile,   ///< A lighter, smaller card, for use on a card or in a list.
  Well,   ///< Sunk into a card, for pictures and figures.
  Glass,  ///< Dark and translucent, for use over the scene.
};
SceneObject& AddPanel(SceneObject& parent, std::string name, Place place,
                      PanelStyle style = PanelStyle::Card);
/// A centred card with a title strip (`theme::kPopupHeader` high), for a dimmed screen. Returns the card.
/// With `onClose` it has a cross named "Close", which Esc presses too.
SceneObject& AddPopup(SceneObject& screen, std::string title, Vec2 size, Action onClose = nullptr);
/// Its `content` is `length` long along the axis: add the items to that.
ScrollView& AddScrollView(SceneObject& parent, Place place, ScrollView::Axis axis, float length);

// Text and pictures.

/// One line, set smaller if it is too long.
Text& AddLabel(SceneObject& parent, std::string text, Place place, theme::Type type = theme::kBody,
               TextAlign align = TextAlign::Centre);
Text& AddParagraph(SceneObject& parent, std::string text, Place place, theme::Type type = theme::kBody,
                   TextAlign align = TextAlign::Centre);
/// Outlines a label that stands straight on the scene.
Text& Outlined(Text& label);
/// A full screen's title, at the top left beside its back button.
Text& AddTitle(SceneObject& screen, std::string text);
/// Keeps the sprite's shape, unless it is nine-sliced.
Image& AddImage(SceneObject& parent, std::string name, Place place, Sprite sprite, Color color = kWhite);
Image& AddIcon(SceneObject& parent, Icon icon, Place place, Color color = kWhite);
/// A soft round light, to put behind a prize.
Image& AddGlow(SceneObject& parent, Place place, Color color = WithAlpha(theme::kAmber, 0.5f));
/// An icon in a lit ring: what a popup is about.
SceneObject& AddEmblem(SceneObject& parent, Icon icon, Place place, Color color = theme::kAmber);
/// A key of the keyboard with its name on it.
SceneObject& AddKeyCap(SceneObject& parent, std::string key, Place place);
/// A glass pill with an icon and a figure. Returns the figure, whose parent is the pill.
Text& AddPill(SceneObject& parent, std::string name, Place place, Icon icon, Color iconColor = kWhite);
Text& AddCoinPill(SceneObject& parent, Place place = {kTopRight, {-theme::kMargin, -36}, {190, 56}});

// Controls. Each plays the click sound. A button's caption is the first `Text` under it.

enum class ButtonStyle {
  Primary,    ///< Amber: the way on. One to a screen.
  Secondary,  ///< Green.
  Video,      ///< Blue, with the video icon: it plays an ad for a reward.
  Danger,     ///< Red.
  Glass,      ///< Translucent, over the scene.
};
Button& AddButton(SceneObject& parent, std::string caption, Place place, ButtonStyle style,
                  Action action = nullptr, std::optional<Icon> icon = {});
Button& AddIconButton(SceneObject& parent, std::string name, Icon icon, Place place, Action action = nullptr,
                      ButtonStyle style = ButtonStyle::Secondary);
/// Makes any element, such as a tile, a button.
Button& MakeButton(SceneObject& element, Action action = nullptr);
/// Lets Esc press the button while nothing covers it.
Button& PressedByEscape(Button& button);
/// At the top left, named "Back"; Esc presses it too.
Button& AddBackButton(SceneObject& screen, Action action = nullptr);

/// 44 units is a good height.
Slider& AddSlider(SceneObject& parent, std::string name, Place place, float min, float max);
/// A rounded track; returns the image to fill. 16 units is a good height.
Image& AddProgressBar(SceneObject& parent, std::string name, Place place, Color color = theme::kAmber);
/// A caption over a bar that shows a value in 0..1. 44 units is a good height.
Slider& AddStatBar(SceneObject& parent, std::string caption, Place place);
/// A switch, `kToggleSize` large, whose own image is a `ToggleSprite` and whose label is "ON" or "OFF".
Button& AddToggle(SceneObject& parent, std::string name, Place place, Action action);
inline constexpr Vec2 kToggleSize{160, 52};
const Sprite& ToggleSprite(bool on);

}  // namespace content
