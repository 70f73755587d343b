/*
 * Builds the pieces that the screens around a hunt share, from hidden roots to groups that follow
 * the device in use.
 */
#include "content/screens/PlayScreenParts.h"

#include "game/KorvelGameplayKit/Scripts/UI/PopupAnimation.h"
#include "platform/input/Input.h"

namespace content {

using namespace theme;

SceneObject& AddHiddenScreen(SceneObject& canvas, std::string name, Backdrop backdrop) {
  SceneObject& screen = AddScreen(canvas, std::move(name), backdrop);
  screen.SetActive(false);
  return screen;
}

SceneObject& Pops(SceneObject& element) {
  auto& animation = element.Add<Korvel::PopupAnimation>();
  animation.scalePerc = 0.035f;
  animation.animSpeed = 0.45f;
  return element;
}

Place InFooter(float cardWidth, int index, int count) {
  // The margins and the gaps between buttons come off first and the rest is shared equally, so the
  // last button ends one margin from the right edge. `count` must not be zero.
  const float width = (cardWidth - 2 * kMargin - (count - 1) * kGap) / count;
  return {kBottomLeft, {kMargin + index * (width + kGap), kMargin}, {width, kButtonSize.y}};
}

SceneObject& AddGroupFor(Device device, SceneObject& parent) {
  SceneObject& group = AddGroup(parent, device == Device::Touch ? "For touch" : "For mouse and keyboard");
  // The refresher sits on the parent, because the group switches itself off and could not be
  // relied on to switch itself on again.
  parent.Add<Refresher>(Refresher::When::EveryFrame, [device, shown = Ref(group)] {
    shown->SetActive(Input::IsTouchInUse() == (device == Device::Touch));
  });
  return group;
}

}  // namespace content
