#include "content/kit/Painter.h"
#include "content/screens/PlayScreenParts.h"
#include "content/screens/PlayScreens.h"
#include "content/sounds/Sounds.h"
#include "content/ui/Surfaces.h"
#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "game/KorvelGameplayKit/Scripts/UI/Tutorial.h"
#include "game/KorvelGameplayKit/Utils/InputControls.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/KeyShortcut.h"
#include "platform/ui/OffscreenIndicator.h"

namespace content {
namespace {

using namespace theme;
using Korvel::GameplayManager;
using Korvel::UIManager;

constexpr float kInset = 20;
constexpr float kPillHeight = 52;
constexpr float kGoalWidth = 190;
constexpr float kGoalPitch = kPillHeight + 8;
constexpr float kHurrySeconds = 10;
constexpr float kHitMarkerSeconds = 0.2f;

/// One for each step of the tutorial.
struct Hint {
  const char* title;
  const char* atDesk;
  const char* byTouch;
  Icon deskIcon;
  Icon touchIcon;
};

constexpr Hint kHints[] = {
    {"Look around", "Move the mouse to search the land.", "Drag across the screen to search the land.",
     Icon::Mouse, Icon::Hand},
    {"Stalk and aim", "Walk with W A S D. Hold the right mouse button to aim.",
     "Walk with the stick. Tap the scope button to aim.", Icon::Scope, Icon::Scope},
    {"Take the shot", "Line up on an animal and click the left mouse button.",
     "Line up on an animal and tap the bullet button.", Icon::Bullet, Icon::Bullet},
};

/// Rimmed, so that it shows against sky, snow and grass alike.
Sprite PaintMark(const Shape& shape, Color color) {
  return {Paint({100, 100}, 0.64f, [=](Painter& painter) {
    painter.Fill(shape.Grown(6), WithAlpha(kNight, 0.6f), 4);
    painter.Fill(shape, color);
  })};
}

/// Marks keep to the glass while the scope's overlay shows, and otherwise use the whole screen. Arrows
/// draw in for the scope's dial and for the thumbs' buttons.
void KeepClearOfControls(OffscreenIndicator& indicator) {
  constexpr Vec2 kAtTheEdge{32, 120};
  constexpr Vec2 kDrawnIn{256, 120};
  const auto controls = InputControls::Instance();
  const bool dialShows = controls && controls->dial->IsActive();
  indicator.lens = ScopeGlass();
  indicator.markerMargin = kAtTheEdge;
  indicator.arrowMargin = dialShows || Input::IsTouchInUse() ? kDrawnIn : kAtTheEdge;
}

Template IndicatorTemplate() {
  return {"Offscreen indicator", [](SceneObject& root) {
            static const Sprite kMarker =
                PaintMark(Shape::Polygon({{50, 18}, {78, 66}, {50, 56}, {22, 66}}).Grown(5), kAmber);
            static const Sprite kArrow =
                PaintMark(Shape::Polygon({{84, 50}, {20, 82}, {36, 50}, {20, 18}}).Grown(5), kAmber);
            auto& indicator = root.Add<OffscreenIndicator>();
            indicator.marker = kMarker;
            indicator.arrow = kArrow;
            root.Add<Refresher>([&indicator] { KeepClearOfControls(indicator); });
            indicator.distanceStyle = {.font = Font::Bold, .size = 16, .outline = 2};
          }};
}

Text& AddGoal(SceneObject& goals, std::string caption, Icon icon, Color color) {
  SceneObject& row =
      AddPanel(goals, caption, {kTopLeft, {0, 0}, {kGoalWidth, kPillHeight}}, PanelStyle::Glass);
  AddIcon(row, icon, {kMidLeft, {12, 0}, {34, 34}}, color);
  AddLabel(row, std::move(caption), {kMidLeft, {54, 0}, {76, 0}}, kCaption, TextAlign::Left);
  return AddLabel(row, "0", {kMidRight, {-16, 0}, {46, 0}}, kNumber, TextAlign::Right);
}

void AddGoals(SceneObject& hud, UIManager& ui) {
  const Place heading{kTopLeft, {kInset + 4, -kInset}, {kGoalWidth, 26}};
  ui.levelNoText = Outlined(AddLabel(hud, "", heading, kHeading, TextAlign::Left));
  SceneObject& goals = AddGroup(hud, "Goals", {kTopLeft, {kInset, -kInset - 38}, {kGoalWidth, kPillHeight}});
  ui.enemyCountText = AddGoal(goals, "TO HUNT", Icon::Deer, kAmber);
  ui.headshotCounterText = AddGoal(goals, "HEAD", Icon::Skull, kCream);
  ui.lungshotCounterText = AddGoal(goals, "LUNGS", Icon::Lungs, kSky);
  // Those that the level does not ask for leave no gap.
  goals.Add<Refresher>(Refresher::When::Shown, [&goals] {
    for (int i = 0, shown = 0; i < goals.ChildCount(); ++i) {
      SceneObject& row = goals.Child(i);
      if (row.IsActiveSelf())
        row.SetLocalPosition({row.LocalPosition().x, -kPillHeight / 2 - kGoalPitch * shown++, 0});
    }
  });
}

void AddTimer(SceneObject& hud, UIManager& ui) {
  Text& timer = AddPill(hud, "Timer", {kTop, {0, -kInset}, {160, kPillHeight}}, Icon::Clock, kAmber);
  ui.timerText = timer;
  hud.Add<Refresher>(Refresher::When::EveryFrame, [&timer] {
    const auto hub = GameplayManager::Instance();
    timer.Object().Parent()->SetActive(hub->CurrentLevel && hub->CurrentLevel->isTimeRestricted);
    timer.color = hub->levelPlayTime < kHurrySeconds ? kBlood : kCream;
  });
}

/// The captured mouse cannot reach the HUD's buttons, so each has a key and shows it.
KeyShortcut& BindKey(Button& button, Key key, std::string name) {
  auto& shortcut = button.Object().Add<KeyShortcut>(key);
  const Vec2 size{18 + 8.0f * name.size(), 22};
  AddKeyCap(AddGroupFor(Device::Desk, button.Object()), std::move(name), {kBottom, {0, -14}, size});
  return shortcut;
}

/// Asked at the press itself: the last kill may have been counted after the screen was drawn.
bool IsHuntOn() {
  const auto hub = GameplayManager::Instance();
  return hub && hub->IsHuntOn();
}

void AddButtons(SceneObject& hud, UIManager& ui) {
  constexpr Vec2 kSize{64, 64};
  Button& pause = AddIconButton(hud, "Pause", Icon::Pause, {kTopRight, {-kInset, -kInset}, kSize}, nullptr,
                                ButtonStyle::Glass);
  SwitchesTo(pause, Korvel::UIState::PAUSED);
  // A finger or the free mouse pauses at any moment, also in the second between the deciding shot or fall
  // and the ending's first screen, which then closes the pause by itself. Esc is only the desktop's
  // shortcut to the button, and from that second on it leaves the ending alone.
  BindKey(pause, Key::Escape, "Esc").when = IsHuntOn;

  const Place belowPause{kTopRight, {-kInset, -kInset - 96}, kSize};
  Button& xRay = AddIconButton(hud, "X-ray", Icon::XRay, belowPause, Calls(ui, &UIManager::ToggleXRayView),
                               ButtonStyle::Glass);
  AddGlow(xRay.Object(), {kCentre, {0, 0}, kSize * 2.2f}, WithAlpha(kSky, 0.8f)).Object().SetActive(false);
  xRay.Object().Add<AudioSource>().clip = ClipOf(Sound::XRayHint);
  BindKey(xRay, Key::X, "X");
  ui.xRayButton = xRay.Object();

  const Place besidePause{kTopRight, {-kInset - kSize.x - kGap, -kInset - 6}, {130, kPillHeight}};
  ui.playerHealthText = AddPill(hud, "Health", besidePause, Icon::Heart, kBlood);
}

void AddHitMarker(SceneObject& hud, UIManager& ui) {
  static const Sprite kTicks = PaintMark(
      (Shape::Line({{68, 68}, {86, 86}}, 6) | Shape::Line({{68, 32}, {86, 14}}, 6)).Mirrored(50), kBlood);
  ui.hitEffect = AddImage(hud, "Hit marker", {kCentre, {0, 0}, {60, 60}}, kTicks).Object();
  ui.hitEffect->SetActive(false);
  ui.timeToDisable = kHitMarkerSeconds;
}

void AddTutorial(SceneObject& hud, UIManager& ui) {
  SceneObject& root = AddGroup(hud, "Tutorial");
  auto& tutorial = root.Add<Korvel::Tutorial>();
  tutorial.tutorialName = "InGame";
  for (const Hint& hint : kHints) {
    // Beside the scope's lens, so that it never hides the animal.
    SceneObject& step = Pops(AddPanel(root, hint.title, {kTopRight, {-kInset, -124}, {272, 164}}));
    step.Get<UiRect>()->blocksPointer = false;
    AddImage(step, "Rule", {kTop, {0, -62}, {236, 2}}, {}, kAmber);
    AddLabel(step, hint.title, {kTopLeft, {66, -18}, {192, 30}}, {kHeading.font, 26, kAmber},
             TextAlign::Left);
    const auto explain = [&](Device device, Icon icon, const char* words) {
      SceneObject& group = AddGroupFor(device, step);
      AddIcon(group, icon, {kTopLeft, {18, -14}, {38, 38}}, kCream);
      AddParagraph(group, words, {kBottom, {0, 12}, {236, 78}}, {kBody.font, 20, kCream}, TextAlign::Left);
    };
    explain(Device::Desk, hint.deskIcon, hint.atDesk);
    explain(Device::Touch, hint.touchIcon, hint.byTouch);
    tutorial.stepsObjects.push_back(step);
  }
  ui.inGameTutorial = tutorial;
}

}  // namespace

void BuildHud(SceneObject& canvas, UIManager& ui) {
  SceneObject& hud = AddHiddenScreen(canvas, "HUD", Backdrop::None);
  AddGoals(hud, ui);
  AddTimer(hud, ui);
  AddButtons(hud, ui);
  AddHitMarker(hud, ui);
  AddTutorial(hud, ui);
  ui.waveText = Outlined(AddLabel(hud, "", {kCentre, {0, 120}, {700, 90}}, kDisplay));
  ui.offscreenIndicatorPrefab = IndicatorTemplate();
  ui.ingameUI = hud;
}

}  // namespace content
