/*
 * Builds the on-screen touch controls: a look pad, a move stick and a fan of action buttons laid
 * out from a table. All of them hang under one group that the TouchRig holds, so they can be
 * switched together, and the rig as a whole is handed to the UIManager. A new button needs a row
 * in the table and no further code, unless it behaves in a way of its own, as Fire and Aim do.
 */
#include "content/screens/PlayScreenParts.h"
#include "content/screens/PlayScreens.h"
#include "content/ui/Surfaces.h"
#include "platform/input/TouchButton.h"
#include "platform/input/TouchPad.h"
#include "platform/input/TouchRig.h"
#include "platform/input/TouchStick.h"

namespace content {
namespace {

using namespace theme;

/// The look pad leaves this much at the left to the scope dial.
constexpr float kDialStrip = 250;

struct ActionButton {
  const char* name;
  TouchAction action;
  Icon icon;
  /// From the bottom right corner of the screen.
  Vec2 centre;
  float size;
};

/// Fanned round the right thumb, above the ammunition count. A hunter carries one weapon, so none changes it.
constexpr ActionButton kButtons[] = {
    {"Fire", TouchAction::Fire, Icon::Bullet, {-120, 190}, 140},
    {"Aim", TouchAction::Aim, Icon::Scope, {-268, 158}, 104},
    {"Reload", TouchAction::Reload, Icon::Reload, {-246, 278}, 76},
    {"Grenade", TouchAction::ThrowGrenade, Icon::Grenade, {-160, 332}, 72},
    {"Melee", TouchAction::Melee, Icon::Knife, {-66, 332}, 72},
};

SceneObject& AddRound(SceneObject& parent, std::string name, Place place, Color rim) {
  SceneObject& round =
      AddImage(parent, std::move(name), place, surfaces::Disc(), WithAlpha(kNight, 0.58f)).Object();
  AddImage(round, "Rim", {}, surfaces::Ring(), rim);
  return round;
}

void AddStick(SceneObject& controls) {
  SceneObject& base =
      AddRound(controls, "Move stick", {kBottomLeft, {60, 60}, {190, 190}}, WithAlpha(kCream, 0.5f));
  base.Add<TouchStick>().knob =
      AddImage(base, "Knob", {kCentre, {0, 0}, {104, 104}}, surfaces::Knob(), WithAlpha(kWhite, 0.9f))
          .Object();
}

void AddActionButton(SceneObject& controls, const ActionButton& row) {
  const bool fires = row.action == TouchAction::Fire;
  // The table gives centres, but a Place in this corner is measured to the button's own bottom
  // right corner, half a size away. Fire, centred at (-120, 190) and 140 wide, is placed at (-50,
  // 120).
  const Place place{kBottomRight, row.centre + Vec2(1, -1) * row.size / 2.0f, Vec2(row.size)};
  SceneObject& object = AddRound(controls, row.name, place, fires ? kAmber : WithAlpha(kCream, 0.6f));
  auto& button = object.Add<TouchButton>();
  button.action = row.action;
  button.latches = row.action == TouchAction::Aim;
  button.highlight = AddImage(object, "Highlight", {}, surfaces::Disc(), WithAlpha(kEmber, 0.6f)).Object();
  AddIcon(object, row.icon, {kCentre, {0, 0}, Vec2(row.size * 0.56f)}, fires ? kAmber : kCream);
  // Fire is a look pad as well, so that the thumb that holds it can go on turning the view.
  if (fires) object.Add<TouchPad>();
}

}  // namespace

void BuildTouchRig(SceneObject& canvas, Korvel::UIManager& ui) {
  SceneObject& rig = AddHiddenScreen(canvas, "Touch rig", Backdrop::None);
  SceneObject& controls = AddGroup(rig, "On-screen controls");
  rig.Add<TouchRig>().onScreenControls = controls;

  SceneObject& pad = AddGroup(controls, "Look pad", {kCentre, {kDialStrip / 2, 0}});
  // Inset by 125 on both sides and shifted 125 to the right, the pad gives up 250 at the left and
  // nothing at the right.
  pad.Get<UiRect>()->Stretch({kDialStrip / 2, 0});
  pad.Add<TouchPad>();
  AddStick(controls);
  for (const ActionButton& row : kButtons) AddActionButton(controls, row);
  ui.touchInputRig = rig;
}

}  // namespace content
