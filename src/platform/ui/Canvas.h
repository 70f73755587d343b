// The root of a tree of UI elements. It always covers the screen.
//
// Elements are measured in units of a 1280x720 design. The canvas scales them so that the whole design
// fits, and is then wider or taller than the design on other screens. Elements are drawn in depth-first
// order, later ones on top. A canvas inside another is drawn and sorted on its own. Disabling a canvas
// hides it and stops its input, while its objects stay active.
#pragma once

#include "platform/scene/Component.h"

class Camera;

enum class RenderMode {
  /// Over all that the cameras drew.
  Overlay,
  /// At the depth of `worldCamera`, so that deeper cameras draw over it. Without a live camera: as `Overlay`.
  Camera,
};

class Canvas : public Component {
 public:
  static constexpr Vec2 kDesignSize{1280, 720};

  RenderMode renderMode = RenderMode::Overlay;
  Ref<Camera> worldCamera;
  /// Higher is on top, and gets the pointer first.
  int sortingOrder = 0;
  /// Whether pointers meet its elements at all.
  bool raycaster = true;
  /// An ad, a sheet or a dialog of a service: it goes on taking input while the app is paused.
  bool isServiceOverlay = false;

  /// Pixels to a design unit.
  static float ScaleFactor();
  /// The screen in design units: never less than `kDesignSize`.
  static Vec2 Size();

  /// The camera that it is drawn with, or null when it is an overlay.
  Camera* DrawingCamera() const;
  /// The live canvases, from the bottom to the top.
  static std::vector<Canvas*> InDrawingOrder();
  /// Puts the canvas over the screen and every element on its anchor.
  void Layout();

 protected:
  void OnCreate() override { Layout(); }
  void OnEnable() override;
  void OnDisable() override { seat_.Leave(); }

 private:
  Roster<Canvas>::Seat seat_;
};
