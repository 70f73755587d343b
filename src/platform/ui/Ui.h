// The UI as a whole: what lies under a pointer, and its two turns in the frame.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Rect.h"

class Camera;
class UiDrawList;

namespace Ui {

struct Control {
  Ref<SceneObject> object;
  /// Its object's name.
  std::string name;
  /// A place on the screen where a press reaches it.
  Vec2 position{0, 0};
  /// The part of its rectangle that is on the screen and not clipped.
  Rect area;
};

/// The controls that a pointer could really press right now: showing, usable and not covered. From the
/// bottom to the top; only those that `wanted` accepts, when it is given.
std::vector<Control> PressableControls(const std::function<bool(const SceneObject&)>& wanted = nullptr);
/// The element that would stop a press at this screen position, if any.
Ref<SceneObject> ElementAt(Vec2 position);
/// The text of every label that is showing, covered or not.
std::vector<std::string> ShownTexts();

/// For the engine: follows the screen's size and hands out this frame's pointer events. It also runs while
/// the app is paused.
void RunEvents();
/// For the engine: draws the canvases of `camera`, or for null the overlays.
void Paint(const Camera* camera, UiDrawList& list);

}  // namespace Ui
