/*
 * Places UI rectangles from their anchors and converts between their own frame and the screen.
 * Layout runs from parent to child, because `Place` reads the parent's finished `local_`.
 */
#include "platform/ui/UiRect.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"

UiRect& UiRect::Stretch(Vec2 margin) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  // `size` is added to the anchor span, so a margin of 10 becomes -20: in a parent 400 wide the
  // element is 380.
  size = -2.0f * margin;
  return *this;
}

void UiRect::Layout() {
  Place();
  LayoutChildren(Object());
}

void UiRect::LayoutChildren(SceneObject& parent) {
  for (int i = 0; i < parent.ChildCount(); ++i) {
    SceneObject& child = parent.Child(i);
    if (!child.IsActiveSelf()) continue;
    if (const auto canvas = child.Get<Canvas>()) {
      canvas->Layout();
    } else if (const auto rect = child.Get<UiRect>()) {
      rect->Layout();
    } else {
      // An object without a rectangle is passed through, and its children are held to the nearest
      // rectangle above it.
      LayoutChildren(child);
    }
  }
}

Rect UiRect::OnScreen() const {
  const auto corner = [this](float x, float y) {
    const Vec2 point = Object().WorldPose().Apply({local_.At({x, y}), 0});
    return Rect{point, point};
  };
  // All four corners count, since any of them may be the outermost once the object is turned.
  return corner(0, 0).Union(corner(1, 0)).Union(corner(0, 1)).Union(corner(1, 1));
}

Vec2 UiRect::ToLocal(Vec2 screenPosition) const { return Object().WorldPose().Unapply({screenPosition, 0}); }

void UiRect::Place() {
  const Rect parent = ParentRect();
  const Rect span{parent.At(anchorMin), parent.At(anchorMax)};
  // With a parent from -200 to 200, anchors 0 and 1, a size of -20 and a pivot of 0.5, `full` is
  // 380, `local_` runs from -190 to 190 and the anchor point is 0. A size below the negated span
  // gives an empty rectangle, not an inverted one.
  const Vec2 full = glm::max(span.Size() + size, 0.0f);
  local_ = {-pivot * full, (1.0f - pivot) * full};
  Object().SetAnchorPoint({span.At(pivot), 0});
}

Rect UiRect::ParentRect() const {
  for (auto ancestor = Object().Parent(); ancestor && !ancestor->Get<Canvas>();
       ancestor = ancestor->Parent()) {
    if (const auto rect = ancestor->Get<UiRect>()) return rect->local_;
  }
  // The canvas has its origin in the middle, so its rectangle reaches half its size to each side.
  return {Canvas::Size() * -0.5f, Canvas::Size() * 0.5f};
}
