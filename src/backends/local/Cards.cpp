/*
 * Provides the parts that the test cards are put together from: layers, covers, boxes, stars,
 * texts and buttons. AddLayer makes a canvas and lets the caller furnish it, and the other helpers
 * hang elements below a parent, with AddElement turning a Spot into a placed rectangle for them.
 * Boxes and stars are white sprites computed from a distance function on first use, shared from
 * then on and coloured by the image that shows them.
 */
#include "backends/local/Cards.h"

#include "platform/input/FreesMouse.h"
#include "platform/input/KeyShortcut.h"
#include "platform/rendering/Texture.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"

namespace local {
namespace {

constexpr int kSpritePixels = 64;

/// A white shape. `distance` is in pixels from the middle, and negative inside.
std::shared_ptr<const Texture> WhiteShape(float (*distance)(Vec2)) {
  return std::make_shared<Texture>(kSpritePixels, kSpritePixels, [distance](Bitmap& bitmap) {
    for (int y = 0; y < bitmap.height; ++y) {
      for (int x = 0; x < bitmap.width; ++x) {
        // Takes the pixel's centre, with y turned upward as the bitmap's first row is its top:
        // pixel (0, 0) is the point (-31.5, 31.5).
        const Vec2 point = Vec2(x, bitmap.height - 1 - y) + 0.5f - kSpritePixels / 2.0f;
        // Gives a smooth edge one pixel wide: an alpha of 0.5 on the outline, 1 half a pixel
        // inside it and 0 half a pixel outside.
        bitmap.At(x, y) = ToRgba8(WithAlpha(kWhite, 0.5f - distance(point)));
      }
    }
  });
}

// The border of 10 units is the corner's 20 pixels at 2 pixels a unit, so it takes in the whole
// curve.
const Sprite& RoundedBox() {
  static constexpr float kCornerPixels = 20;
  static const Sprite sprite{
      .texture = WhiteShape([](Vec2 point) {
        // The corners' centres lie 12 pixels from the middle on both axes. The point (32, 0) is 20
        // beyond, less the radius 0, so it is on the outline; the middle gives -20.
        const float straight = kSpritePixels / 2.0f - kCornerPixels;
        return glm::length(glm::max(glm::abs(point) - straight, 0.0f)) - kCornerPixels;
      }),
      .border = kCornerPixels / 2,
      .pixelsPerUnit = 2,
  };
  return sprite;
}

const Sprite& Star() {
  static const Sprite sprite{WhiteShape([](Vec2 point) {
    // Folded into one half of one tip, the outline is a single straight edge.
    constexpr float kTipAngle = 2 * kPi / 5;
    constexpr float kOuter = 31;
    constexpr float kInner = 14;
    // With x before y the angle is counted from straight up, so one tip points upward. It folds to
    // between 0 and 36 degrees, from a tip to the notch beside it.
    const float angle = std::abs(std::remainder(std::atan2(point.x, point.y), kTipAngle));
    const Vec2 folded = glm::length(point) * Vec2(std::sin(angle), std::cos(angle));
    const Vec2 tip{0, kOuter};
    const Vec2 edge = glm::normalize(kInner * Vec2(std::sin(kTipAngle / 2), std::cos(kTipAngle / 2)) - tip);
    // The normal points outward, which makes the inside negative: the middle comes out at about
    // -12.
    return glm::dot(folded - tip, Vec2(-edge.y, edge.x));
  })};
  return sprite;
}

Image& AddImage(SceneObject& parent, std::string name, Spot spot, const Sprite& sprite, Color color) {
  auto& image = AddElement(parent, std::move(name), spot).Add<Image>();
  image.sprite = sprite;
  image.color = color;
  return image;
}

}  // namespace

// The canvas is in place before `furnish` runs. `build` refers to `furnish` and does not own it,
// so it must not be run after this returns.
SceneObject& AddLayer(std::string name, Level level, const std::function<void(SceneObject&)>& furnish) {
  const auto build = [&](SceneObject& layer) {
    auto& canvas = layer.Add<Canvas>();
    canvas.sortingOrder = static_cast<int>(level);
    canvas.isServiceOverlay = true;
    layer.KeepAcrossLoads();
    furnish(layer);
  };
  return Instantiate({std::move(name), build});
}

void RemoveLayer(SceneObject& layer) {
  // Switched off first, so that it is out of sight whenever the destruction takes effect.
  layer.SetActive(false);
  layer.Destroy();
}

void AddCover(SceneObject& layer, Color color) {
  SceneObject& cover = layer.AddChild("Cover");
  // Stretched over the whole layer, it keeps presses from what lies beneath.
  cover.Add<UiRect>().Stretch().blocksPointer = true;
  cover.Add<Image>().color = color;
  cover.Add<FreesMouse>();
}

// The offset runs from the parent's anchor point to the same point of the element. A link 72 wide,
// anchored at the right with an offset of -16, has its middle at -16 - 36 = -52 and its right edge
// 16 inside the parent's.
SceneObject& AddElement(SceneObject& parent, std::string name, Spot spot) {
  // The pivot stays in the middle, so that a pressed button shrinks toward it.
  const Vec2 middle = spot.offset + (0.5f - spot.anchor) * spot.size;
  SceneObject& element = parent.AddChild(std::move(name), {middle, 0});
  auto& rect = element.Add<UiRect>();
  // With both anchors on one point the element does not stretch with its parent, and `size` is its
  // full size.
  rect.anchorMin = rect.anchorMax = spot.anchor;
  rect.size = spot.size;
  return element;
}

Image& AddBox(SceneObject& parent, std::string name, Spot spot, Color color) {
  return AddImage(parent, std::move(name), spot, RoundedBox(), color);
}

Image& AddStar(SceneObject& parent, std::string name, Spot spot, Color color) {
  return AddImage(parent, std::move(name), spot, Star(), color);
}

Text& AddText(SceneObject& parent, std::string text, Spot spot, TextStyle style, Color color) {
  auto& label = AddElement(parent, "Text", spot).Add<Text>();
  label.text = std::move(text);
  label.style = style;
  label.color = color;
  return label;
}

Button& AddTextButton(SceneObject& parent, std::string caption, Spot spot, Color color,
                      std::function<void()> action) {
  // The caption is copied as the box's name here, before the next line moves it away.
  SceneObject& box = AddBox(parent, caption, spot, color).Object();
  // The letters take 0.45 of the height up to 20: a button 30 high gets 13.5, one 60 high gets 20
  // and not 27.
  AddText(box, std::move(caption), {.size = spot.size}, {Font::Bold, std::min(20.0f, spot.size.y * 0.45f)});
  auto& button = box.Add<Button>();
  button.onClick.Add(std::move(action));
  return button;
}

Button& AddCloseButton(SceneObject& parent, Spot spot, std::function<void()> action) {
  Button& button = AddTextButton(parent, "Close", spot, kSlateRaised, std::move(action));
  button.Object().Add<KeyShortcut>();
  return button;
}

}  // namespace local
