/*
 * Builds the loading screen: a forest backdrop, a logo and a glass panel with the percentage, the
 * bar and a tip. The parts that change are handed over through fields of `ui`, and the screen
 * itself goes last into `ui.loadingUI`. The list of tips is not tied to the screen, which starts
 * hidden: a refresher on the canvas rebuilds it when the player moves between touch and mouse.
 */
#include <optional>

#include "content/screens/PlayScreenParts.h"
#include "content/screens/PlayScreens.h"
#include "content/ui/Logo.h"
#include "platform/input/Input.h"

namespace content {

using namespace theme;

namespace {

std::vector<std::string> LoadingTips(bool touch) {
  return {
      "The markers show where the animals are, and how far.",
      "A shot does more damage the closer you are.",
      "The x-ray view shows the brain and the lungs.",
      "The first shot can scatter a herd. Make it count.",
      "Some animals fight back. Keep an eye on your health.",
      touch ? "Turn the dial while you look through a scope to zoom in."
            : "Turn the mouse wheel while you look through a scope to zoom in.",
      "Coins buy stronger weapons in the store.",
      "Reload before you need to.",
  };
}

}  // namespace

void BuildLoadingScreen(SceneObject& canvas, Korvel::UIManager& ui) {
  SceneObject& screen = AddHiddenScreen(canvas, "Loading screen", Backdrop::Forest);
  AddLogo(screen, kCentre, {20, 130}, 1.5f);

  // Between the two banners' places.
  constexpr float kInnerWidth = 590;
  // The 24 added on each side make the panel 590 + 48 = 638 wide and leave its contents the full
  // inner width.
  SceneObject& panel =
      AddPanel(screen, "Progress", {kBottom, {0, 84}, {kInnerWidth + 2 * 24, 136}}, PanelStyle::Glass);
  AddLabel(panel, "LOADING", {kTop, {0, -16}, {kInnerWidth, 24}}, kCaption, TextAlign::Left);
  ui.loadingText = AddLabel(panel, "0%", {kTop, {0, -16}, {kInnerWidth, 24}},
                            {kStrong.font, kStrong.size, kAmber}, TextAlign::Right);
  ui.loadingBar = AddProgressBar(panel, "Bar", {kTop, {0, -48}, {kInnerWidth, 20}});
  ui.tipsText = AddParagraph(panel, "", {kBottom, {0, 10}, {kInnerWidth, 50}}, {kBody.font, 20, kCream});
  // A hint is drawn as the screen comes up, so the list always speaks of the hands in use by then.
  canvas.Add<Refresher>([&ui, touch = std::optional<bool>()]() mutable {
    // The optional starts out empty and so equals neither answer, which makes the first run fill
    // the list.
    if (touch == Input::IsTouchInUse()) return;
    touch = Input::IsTouchInUse();
    ui.loadingTips = LoadingTips(*touch);
  });
  ui.loadingUI = screen;
}

}  // namespace content
