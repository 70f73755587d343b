/*
 * Makes small parts that move or follow a value. Each of these hangs a refresher on the very
 * element it changes, so the two live and go together. The weapon stage puts the turning rays and
 * a glow in a well, and hands back the picture and the name for its caller to fill in.
 */
#include "content/screens/MenuParts.h"

#include "content/kit/Painter.h"
#include "content/ui/Refresher.h"
#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "platform/time/Time.h"

namespace content {
namespace {

constexpr float kSunburstTurnRate = 12;

// Twelve rays, each 15 degrees wide with a gap of 15 after it. Their corners reach 52, past the
// radius of 50 where the ink has faded out, so the straight outer edges do not show.
const Sprite& Sunburst() {
  static const Sprite sprite{Paint({100, 100}, 3, [](Painter& painter) {
    constexpr Vec2 kMiddle{50, 50};
    const Ink fading = Ink::Radial(kMiddle, 6, kWhite, 50, WithAlpha(kWhite, 0));
    for (float angle = 0; angle < 360; angle += 30) {
      painter.Fill(
          Shape::Polygon({kMiddle, kMiddle + UnitAt(angle) * 52.0f, kMiddle + UnitAt(angle + 15) * 52.0f}),
          fading);
    }
  })};
  return sprite;
}

}  // namespace

void AddCoinBalance(SceneObject& screen, Place place) {
  Text& figure = AddCoinPill(screen, place);
  figure.Object().Add<Refresher>(
      [&figure] { figure.text = std::to_string(Korvel::GameplayManager::Instance()->totalCoins); });
}

void Bob(SceneObject& element, Vec2 reach, float period) {
  // `rest` is read once, here, so the element must be in its final place before the call. Each
  // position is worked out afresh from `rest` and the clock, so no error builds up. `period` must
  // not be zero.
  element.Add<Refresher>([&element, rest = element.LocalPosition(), reach, period] {
    const auto phase = static_cast<float>(std::sin(Time::Real() * 2 * kPi / period));
    element.SetLocalPosition(rest + Vec3(reach * phase, 0));
  });
}

void AddSunburst(SceneObject& parent, Place place, Color color) {
  SceneObject& rays = AddImage(parent, "Sunburst", place, Sunburst(), color).Object();
  rays.Add<Refresher>([&rays] { rays.Rotate(kForward, kSunburstTurnRate * Time::UnscaledDelta()); });
}

WeaponStage AddWeaponStage(SceneObject& card) {
  SceneObject& stage =
      AddPanel(card, "Stage", {kTop, {0, -theme::kPopupHeader - 18}, {584, 272}}, PanelStyle::Well);
  // The rays below are 600 by 600 and the well is 584 by 272, so they would spill over the card
  // without this.
  stage.Get<UiRect>()->clipsChildren = true;
  AddSunburst(stage, {kCentre, {0, 20}, {600, 600}}, WithAlpha(theme::kAmber, 0.3f));
  AddGlow(stage, {kCentre, {0, 20}, {380, 380}}, Rgb(0xffd98a, 0.55f));
  return {AddImage(stage, "Weapon", {kCentre, {0, 22}, {480, 240}}, {}),
          Outlined(AddLabel(stage, "", {kBottom, {0, 10}, {540, 40}}, theme::kHeading))};
}

}  // namespace content
