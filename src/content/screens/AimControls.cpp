/*
 * Paints and lays out what the player aims with: a crosshair, a scope overlay with its reticle,
 * and a zoom dial worked by ScopeHandle. The pictures are painted once and kept, and their
 * measurements are shared with the layout, so that the knob runs along the painted track.
 * InputControls receives the finished parts, and ScopeGlass later reads the overlay back through
 * it to report where the glass lies on the screen.
 */
#include "content/kit/Painter.h"
#include "content/screens/PlayScreenParts.h"
#include "content/screens/PlayScreens.h"
#include "content/ui/Surfaces.h"
#include "game/KorvelGameplayKit/Utils/InputControls.h"
#include "game/KorvelGameplayKit/Utils/ScopeHandle.h"
#include "platform/ui/PointerEvents.h"

namespace content {
namespace {

using namespace theme;

constexpr Color kTube = Rgb(0x040807);
constexpr float kLensSize = 720;
// Leaves 22 units between the glass and the sheet's edge, which hold the metal ring.
constexpr float kLensRadius = 338;
constexpr float kDialRadius = 170;
/// The dial turns ten degrees for each step of magnification.
constexpr float kDialStep = 10;

Sprite LensSprite() {
  static const Sprite kLens{Paint(Vec2(kLensSize), 1, [](Painter& painter) {
    const Vec2 middle(kLensSize / 2);
    const Shape glass = Shape::Circle(middle, kLensRadius);
    // The shading starts at about 223 from the middle and would be complete at 392, beyond the
    // rim, so the edge of the glass is dimmed by about two thirds and not blacked out.
    painter.Fill(glass,
                 Ink::Radial(middle, kLensRadius * 0.66f, WithAlpha(kTube, 0), kLensRadius * 1.16f, kTube));
    painter.Fill(painter.Sheet() - glass.Grown(-2), kTube, 3);
    painter.Fill(glass.Grown(9).Outline(3),
                 Ink::Linear({0, kLensSize}, Rgb(0x4a5a52), {kLensSize, 0}, kTube));
  })};
  return kLens;
}

Sprite CrosshairSprite() {
  static const Sprite kCrosshair{Paint({48, 48}, 2, [](Painter& painter) {
    const Shape pair = Shape::Line({{33, 24}, {43, 24}}, 2.6f).Mirrored(24);
    const Shape cross = pair | pair.Turned(90, {24, 24}) | Shape::Circle({24, 24}, 1.7f);
    // The dark, slightly larger copy goes down first and leaves an outline round the white, so the
    // cross shows against bright and dark ground alike.
    painter.Fill(cross.Grown(1.5f), WithAlpha(kNight, 0.85f));
    painter.Fill(cross, kWhite);
  })};
  return kCrosshair;
}

/// Its pivot is the middle of the sheet's left edge.
Sprite DialSprite() {
  // The track reaches 170 + 22 = 192 from the pivot, so it fits in the 200. AddDial lays the
  // picture out at the same 200 by 400; change both together, or the knob leaves the track.
  constexpr float kSheet = kDialRadius + 30;
  static const Sprite kDial{Paint({kSheet, 2 * kSheet}, 1.5f, [](Painter& painter) {
    const Vec2 pivot{0, kSheet};
    const Shape track = Shape::Arc(pivot, kDialRadius, ScopeHandle::kUsualLimit, ScopeHandle::kRestAngle, 44);
    painter.Fill(track, kPine);
    painter.Fill(track.Outline(1.5f), kMoss);
    for (float angle = ScopeHandle::kRestAngle; angle >= ScopeHandle::kUsualLimit; angle -= kDialStep) {
      const Vec2 way = UnitAt(angle);
      painter.Fill(Shape::Line({pivot + way * (kDialRadius - 9), pivot + way * (kDialRadius + 9)}, 3), kSage);
    }
  })};
  return kDial;
}

/// Plain bars, which stay sharp at any size, as a reticle must.
void AddReticle(SceneObject& scope) {
  constexpr float kPostStart = 150;
  constexpr float kMilSpacing = 30;
  for (const Vec2 way : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
    const Vec2 along = glm::abs(way);
    // Taking the absolute direction keeps sizes positive on every side. Downward, bar(7, 150, 2)
    // is centred at (0, -78.5) and measures 2 by 143.
    const auto bar = [&](float from, float to, float width) {
      AddImage(scope, "Reticle",
               {kCentre, way * (from + to) / 2.0f, along * (to - from) + (1.0f - along) * width}, {}, kTube);
    };
    bar(7, kPostStart, 2);
    bar(kPostStart, kLensRadius, 6);
    // Marks fall at 30, 60, 90 and 120; the one at 150 is left out, as the thick post begins
    // there.
    for (float mil = kMilSpacing; mil < kPostStart; mil += kMilSpacing) bar(mil - 1, mil + 1, 12);
  }
  AddImage(scope, "Dot", {kCentre, {0, 0}, {6, 6}}, surfaces::Disc(), kBlood);
}

Image& AddScope(SceneObject& layer) {
  // Far enough to reach the edge of any screen.
  constexpr float kReach = 4000;
  // A piece 4000 long centred at 2359 begins at 359, one unit inside the lens sheet's edge at 360,
  // so no seam opens between them.
  constexpr float kMiddle = (kLensSize + kReach) / 2 - 1;
  Image& lens = AddImage(layer, "Scope", {}, {}, kClear);
  SceneObject& scope = lens.Object();
  // Must remain the first child, because ScopeGlass looks it up by position.
  AddImage(scope, "Lens", {kCentre, {0, 0}, Vec2(kLensSize)}, LensSprite());
  for (const float side : {-1.0f, 1.0f}) {
    AddImage(scope, "Tube", {kCentre, {side * kMiddle, 0}, {kReach, 0}}, {}, kTube);
    AddImage(scope, "Tube", {kCentre, {0, side * kMiddle}, {kLensSize, kReach}}, {}, kTube);
  }
  AddReticle(scope);
  return lens;
}

SceneObject& AddDial(SceneObject& layer, ScopeHandle& handle) {
  constexpr Vec2 kSize{kDialRadius + 30, 2 * (kDialRadius + 30)};
  SceneObject& dial = AddImage(layer, "Dial", {kMidLeft, {24, 10}, kSize}, DialSprite()).Object();
  // A box one unit wide, moved left by half, has its middle on the dial's edge, about which the
  // track was painted. Turning the arm therefore carries the knob along the track.
  SceneObject& arm = AddGroup(dial, "Arm", {kMidLeft, {-0.5f, 0}, {1, 1}});
  AddImage(arm, "Knob", {kCentre, {kDialRadius, 0}, {60, 60}}, surfaces::Knob());
  arm.SetLocalEuler({0, 0, ScopeHandle::kRestAngle});
  handle.scopeHandle = arm;
  handle.zoomText =
      Outlined(AddLabel(dial, "1X", {kMidLeft, {10, -4}, {120, 44}}, {kTitle.font, kTitle.size, kAmber}));
  const Place caption{kMidLeft, {10, -40}, {120, 20}};
  Outlined(AddLabel(AddGroupFor(Device::Desk, dial), "MOUSE WHEEL", caption, kCaption));
  Outlined(AddLabel(AddGroupFor(Device::Touch, dial), "ZOOM", caption, kCaption));

  auto& grip = AddGroup(dial, "Zoom dial", {kMidRight, {16, -15}, {130, 240}}).Add<PointerEvents>();
  // Press and drag share a handler, so the dial responds to a touch before the finger moves.
  grip.onDown.Add(&handle, &ScopeHandle::OnHandleDrag);
  grip.onDrag.Add(&handle, &ScopeHandle::OnHandleDrag);
  dial.SetActive(false);
  return dial;
}

}  // namespace

std::optional<OffscreenIndicator::Lens> ScopeGlass() {
  const auto controls = InputControls::Instance();
  if (!controls || !controls->sniperScope->Object().IsActive()) return std::nullopt;
  // The lens is the overlay's first part.
  const Rect lens = controls->sniperScope->Object().Child(0).Get<UiRect>()->OnScreen();
  // Scales the painted radius to the size on screen: a sheet shown 1080 wide gives 1080 / 720 *
  // 338 = 507.
  return OffscreenIndicator::Lens{lens.Centre(), lens.Size().x / kLensSize * kLensRadius};
}

void BuildAimControls(SceneObject& canvas, Korvel::UIManager&) {
  SceneObject& layer = AddScreen(canvas, "Aim controls", Backdrop::None);
  auto& controls = layer.Add<InputControls>();
  // The widest view first, and then the view at each whole step of the dial from 2X to 8X. Every step takes
  // two degrees off, so each shows an animal visibly larger than the one before, and the look can tell
  // which step is in use from the degrees alone.
  controls.zoomLevels = {20, 17, 15, 13, 11, 9, 7, 5};
  controls.normalAim = AddImage(layer, "Crosshair", {kCentre, {0, 0}, {48, 48}}, CrosshairSprite());
  controls.sniperScope = AddScope(layer);
  // Must exist before the dial, which stores its arm and label in it and binds the pointer events
  // to it.
  controls.scopeHandle = layer.Add<ScopeHandle>();
  controls.dial = AddDial(layer, *controls.scopeHandle);
}

}  // namespace content
