/*
 * Draws the vehicles from tables of points and builds the panel that shows them, with a large card
 * above a row of tiles. Each table row becomes a VehicleData with a painted sprite, which the
 * panel's list and the tile's button then share. The card's picture and texts are created empty
 * and handed to the VehiclesUI component to fill. The caller's leave action serves both the back
 * button and the equip button.
 */
#include "content/screens/VehiclePanel.h"

#include <array>

#include "content/kit/Painter.h"
#include "content/screens/MenuParts.h"
#include "game/KorvelGameplayKit/Scripts/UI/VehicleData.h"
#include "game/KorvelGameplayKit/Scripts/UI/VehicleUIButton.h"

namespace content {
namespace {

using Korvel::VehicleData;
using Korvel::VehicleStatus;
using Grade = VehicleData::VehicleStatesValues;

/// A side view on a sheet of 200 by 100, facing right.
struct Coachwork {
  Color paint;
  // Heights count upwards from the foot of the sheet: the Trail Scout's floor is at 26 and its
  // roof at 78.
  Shape::Points body;
  // The first point of each must be its lower left corner, since DrawVehicle measures the door
  // handle from there.
  std::vector<Shape::Points> windows;
  /// Racks, bars and rails.
  std::vector<Shape::Points> rails;
  // Just the distance along the sheet; DrawVehicle sets all hubs at the same height. There may be
  // more than two, as on the Safari Hauler.
  std::vector<float> axles;
  Vec2 headlamp;
};

// The table fills this by position, so the order of the fields matters: the Trail Scout's Medium,
// High, Low are its acceleration, handling and power.
struct Vehicle {
  const char* name;
  VehicleStatus status;
  Grade acceleration, handling, power;
  Coachwork look;
};

// Built at the first call and kept until the program ends, so references into it stay good. The
// order of the rows gives each vehicle its index and its tile.
const auto& Vehicles() {
  static const std::array<Vehicle, 3> vehicles{{
      {"Trail Scout",
       VehicleStatus::UNLOCKED,
       Grade::Medium,
       Grade::High,
       Grade::Low,
       {Rgb(0x7d9a45),
        {{30, 26}, {30, 78}, {112, 78}, {124, 56}, {168, 53}, {172, 48}, {172, 26}},
        {{{37, 57}, {37, 73}, {70, 73}, {70, 57}}, {{77, 57}, {77, 73}, {108, 73}, {117, 57}}},
        {{{38, 79}, {38, 85}, {100, 85}, {100, 79}}, {{173, 28}, {179, 30}, {179, 48}}, {{25, 38}, {25, 62}}},
        {58, 144},
        {168, 45}}},
      {"Ranch Pickup",
       VehicleStatus::LOCKED,
       Grade::High,
       Grade::Medium,
       Grade::Medium,
       {Rgb(0xc8452f),
        {{12, 26}, {12, 54}, {80, 54}, {82, 78}, {122, 78}, {140, 55}, {184, 51}, {189, 44}, {189, 26}},
        {{{89, 57}, {89, 73}, {119, 73}, {132, 57}}},
        {{{52, 55}, {70, 80}, {78, 80}, {76, 55}}, {{9, 28}, {16, 28}}, {{184, 28}, {193, 28}}},
        {48, 156},
        {184, 43}}},
      {"Safari Hauler",
       VehicleStatus::LOCKED,
       Grade::Low,
       Grade::Low,
       Grade::High,
       {Rgb(0xd2ab62),
        {{10, 26}, {10, 56}, {126, 56}, {126, 84}, {168, 84}, {180, 58}, {188, 54}, {188, 26}},
        {{{134, 60}, {134, 78}, {164, 78}, {172, 60}}},
        {{{13, 57}, {13, 88}, {120, 88}, {120, 57}},
         {{49, 57}, {49, 88}},
         {{85, 57}, {85, 88}},
         {{13, 68}, {120, 68}}},
        {40, 80, 154},
        {184, 46}}},
  }};
  return vehicles;
}

// Paints from back to front, and the order matters: the rails come before the body, which hides
// their feet, and the wheels come last, over the arches.
void DrawVehicle(Painter& painter, const Coachwork& look) {
  constexpr Color kRubber = Rgb(0x1d2022);
  constexpr Color kSteel = Rgb(0xb9c0c2);
  painter.Fill(Shape::Ellipse({100, 8}, {88, 4}), WithAlpha(kBlack, 0.45f), 4);
  for (const auto& rail : look.rails) painter.Fill(Shape::Line(rail, 3.2f), Rgb(0x596164));
  const Shape body = Shape::Polygon(look.body).Grown(1.5f);
  painter.Fill(body, Ink::Vertical(24, look.paint * Color(0.62f, 0.62f, 0.62f, 1), 62, look.paint));
  // The stripe and the sill are boxes as wide as the sheet; the cut with the body keeps them
  // inside its outline.
  painter.Fill(body & Shape::Box({0, 47}, {200, 49.5f}), WithAlpha(kWhite, 0.3f));
  painter.Fill(body & Shape::Box({0, 0}, {200, 30}), Rgb(0x33383a));
  for (const auto& window : look.windows) {
    painter.Fill(Shape::Polygon(window).Grown(0.8f), Ink::Vertical(56, Rgb(0x2a4a5c), 80, Rgb(0xa8dcf0)));
    // The handle lies 13 under the window's first corner: a window that starts at (37, 57) gets
    // one from (39, 44) to (45, 44).
    painter.Fill(Shape::Line({window.front() + Vec2(2, -13), window.front() + Vec2(8, -13)}, 1.8f), kRubber);
  }
  painter.Fill(Shape::Ellipse(look.headlamp, {3, 4}), Rgb(0xfff0b0));
  for (const float axle : look.axles) {
    const Vec2 hub{axle, 24};
    // The arch is cut with the body, so that it darkens the paint and not the air below it. Its
    // radius of 21 leaves a dark gap round the tyre, which reaches 17.5.
    painter.Fill(body & Shape::Circle(hub, 21), Rgb(0x101312));
    painter.Fill(Shape::Star(hub, 18, 17.5f, 15.5f), Rgb(0x2e3336));
    painter.Fill(Shape::Circle(hub, 13.5f), kRubber);
    painter.Fill(Shape::Circle(hub, 9), Ink::Vertical(15, Rgb(0x7c8486), 33, kSteel));
    // Five bolts, at 0, 72, 144, 216 and 288 degrees; the loop stops short of 360, which would
    // paint the first one twice.
    for (float angle = 0; angle < 360; angle += 72)
      painter.Fill(Shape::Circle(hub + UnitAt(angle) * 5.4f, 1.6f), kRubber);
  }
}

std::shared_ptr<VehicleData> MakeData(int index) {
  // An index outside the table throws here. The drawing below may refer to the vehicle's look
  // because the table is never destroyed while the game runs.
  const Vehicle& vehicle = Vehicles().at(index);
  const auto draw = [&look = vehicle.look](Painter& painter) { DrawVehicle(painter, look); };
  return std::make_shared<VehicleData>(VehicleData{.vehicleName = vehicle.name,
                                                   .vehicleIndex = index,
                                                   .vehicleSprite = {Paint({200, 100}, 3.5f, draw)},
                                                   .status = vehicle.status,
                                                   .acceleration = vehicle.acceleration,
                                                   .handling = vehicle.handling,
                                                   .power = vehicle.power});
}

void AddCard(SceneObject& screen, Korvel::VehiclesUI& panel, const Action& leave) {
  SceneObject& card = AddPanel(screen, "Vehicle card", {kCentre, {0, 64}, {960, 350}});
  SceneObject& stage = AddPanel(card, "Stage", {kMidLeft, {24, 0}, {570, 302}}, PanelStyle::Well);
  AddGlow(stage, {}, WithAlpha(theme::kCream, 0.35f)).preserveAspect = false;
  panel.VehicleViewRender = AddImage(stage, "Vehicle", {kCentre, {0, 0}, {520, 260}}, {});

  SceneObject& facts = AddGroup(card, "Facts", {kMidRight, {-theme::kMargin, 0}, {310, 302}});
  panel.vehicleNameText = AddLabel(facts, "", {kTop, {0, 0}, {310, 48}}, {Font::Title, 34, theme::kAmber});
  float top = 58;
  const auto addGrade = [&](std::string caption) -> Text& {
    // The row starts at the old top, which moves on by 52 for the next: 58, 110 and 162. The last
    // ends at 206, clear of the foot, which begins at 302 - 72 = 230. The caption is copied for
    // the panel's name here and moved into the label after that.
    SceneObject& row =
        AddPanel(facts, caption, {kTop, {0, -std::exchange(top, top + 52)}, {310, 44}}, PanelStyle::Well);
    AddLabel(row, std::move(caption), {kMidLeft, {16, 0}, {160, 30}}, {Font::Body, 20, theme::kSage},
             TextAlign::Left);
    return AddLabel(row, "", {kMidRight, {-16, 0}, {120, 30}}, theme::kStrong, TextAlign::Right);
  };
  panel.accelerationTxt = addGrade("Acceleration");
  panel.handelingTxt = addGrade("Handling");
  panel.powerTxt = addGrade("Power");

  // The equip button covers this for an unlocked vehicle.
  const Place foot{kBottom, {0, 0}, {310, 72}};
  SceneObject& locked = AddGroup(facts, "Locked", foot);
  AddIcon(locked, Icon::Lock, {kCentre, {-62, 2}, {30, 30}}, theme::kSage);
  AddLabel(locked, "Locked", {kCentre, {20, 0}, {120, 36}}, {Font::Title, 28, theme::kSage});
  // Takes the same place as the locked sign and is added after it, so it lies on top when shown.
  // Pressing it also runs the leave action.
  panel.EquipButton = AddButton(facts, "Equip", foot, ButtonStyle::Primary, leave);
}

}  // namespace

Korvel::VehiclesUI& AddVehiclePanel(SceneObject& canvas, const Action& leave) {
  SceneObject& screen = AddScreen(canvas, "VehiclesUI", Backdrop::Forest);
  screen.SetActive(false);
  auto& panel = screen.Add<Korvel::VehiclesUI>();
  AddBackButton(screen, leave);
  AddTitle(screen, "Vehicles");
  AddCoinBalance(screen);
  AddCard(screen, panel, leave);

  const auto count = static_cast<int>(Vehicles().size());
  for (int i = 0; i < count; ++i) {
    // A shared pointer to the entry just added, so the tile and the panel's list refer to the same
    // data. The position in the list equals the data's vehicleIndex.
    const auto data = panel.allVehiclesData.emplace_back(MakeData(i));
    // Centres the tiles: three stand at -250, 0 and 250, and with a width of 230 they are 20
    // apart.
    const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * 250;
    SceneObject& tile =
        AddPanel(screen, data->vehicleName, {kCentre, {x, -200}, {230, 128}}, PanelStyle::Tile);
    MakeButton(tile);
    auto& entry = tile.Add<Korvel::VehicleUIButton>();
    entry._vehicleData = data;
    entry.icon = AddImage(tile, "Picture", {kCentre, {0, 0}, {196, 98}}, data->vehicleSprite);
    // Decided once, from the status that the vehicle has when the panel is built.
    if (data->status == VehicleStatus::LOCKED)
      AddIcon(tile, Icon::Lock, {kTopRight, {-10, -10}, {24, 24}}, theme::kAmber);
  }
  return panel;
}

}  // namespace content
