// The rectangle of a UI element, held to its parent's by anchors. Add it before the element's other
// components.
//
// The object's local position is the offset of the pivot from the anchor, in design units; its world
// position is the pivot's place on the screen, in pixels. Move, scale and turn (about Z) the object as
// any other. The parent rectangle is that of the nearest ancestor that has one, or the canvas.
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Rect.h"

class UiRect : public Component {
 public:
  /// Fractions of the parent from its bottom left. Where the two differ, the rectangle stretches.
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  /// The point of its own that the object stands on, as fractions from its bottom left.
  Vec2 pivot{0.5f, 0.5f};
  /// Its size, on top of the span between the anchors.
  Vec2 size{100, 100};
  /// Pointers stop here, as they do at any object with a `PointerHandler`.
  bool blocksPointer = false;
  /// Its descendants are drawn and pressed only inside it.
  bool clipsChildren = false;

  /// Makes it fill its parent, less `margin` on every side.
  UiRect& Stretch(Vec2 margin = {0, 0});
  /// Call after changing the fields of an element that is already showing.
  void Layout();

  /// In the object's own frame, where the pivot is at the origin.
  const Rect& Local() const { return local_; }
  /// The upright box around it on the screen.
  Rect OnScreen() const;
  /// A screen position in the object's own frame.
  Vec2 ToLocal(Vec2 screenPosition) const;

  /// Lays out the active elements under `parent`.
  static void LayoutChildren(SceneObject& parent);

 protected:
  void OnEnable() override { Place(); }

 private:
  void Place();
  Rect ParentRect() const;

  Rect local_;
};
