#include "content/screens/SaveNotice.h"

#include <fmt/core.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/ui/Refresher.h"
#include "content/ui/Widgets.h"
#include "game/KorvelGameplayKit/Scripts/UI/UIManager.h"
#include "platform/application/Application.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Typesetting.h"
#include "platform/ui/UiRect.h"

namespace content {
namespace {

using Korvel::UIState;

/// Over every screen and card of the game, under the services' own.
constexpr int kNoticeOrder = 50;
/// The screens keep a margin clear at their head. The notice keeps within it as far as it can, but it must
/// be read, so it takes more lines below it rather than smaller letters.
constexpr float kStripHeight = theme::kMargin - 2;
constexpr float kTextInset = 12;
constexpr float kLineInset = 6;
constexpr theme::Type kNoticeType{Font::Bold, theme::kBody.size, theme::kAmber};

/// The hunt has the screen to itself; the notice waits for the level's end.
bool IsHunting() {
  const auto ui = Korvel::UIManager::Instance();
  return ui && ui->uiState == UIState::IN_GAME;
}

/// The save and its copy are set aside side by side; the folder is named once, so that the line still fits.
std::string WhereKept(const std::vector<std::filesystem::path>& kept) {
  if (kept.size() == 2 && kept[0].parent_path() == kept[1].parent_path()) {
    return fmt::format("The old save and its copy are kept in {} as {} and {}.",
                       kept[0].parent_path().string(), kept[0].filename().string(),
                       kept[1].filename().string());
  }
  std::string paths;
  for (const auto& path : kept) paths += (paths.empty() ? "" : " and ") + path.string();
  return fmt::format("The old save is kept in {}.", paths);
}

std::string WhatToSay(bool hasHunted) {
  if (Prefs::SaveTooLarge()) {
    // No room the player could make would help: the save itself is past what a start reads back.
    return "Progress is not being saved: your save has grown too large to keep. What you win from now on is "
           "lost when you quit, and the next start goes on from the last save that was kept.";
  }
  if (!Prefs::Trouble().empty()) {
    return fmt::format(
        "Progress is not being saved: {} cannot be written ({}). What you win now is lost when you quit.",
        Application::DataFolder().string(), Prefs::Trouble());
  }
  if (!Prefs::LostSaves().empty() && !hasHunted) {
    return "Your saved progress could not be read, so the game started afresh. " +
           WhereKept(Prefs::LostSaves());
  }
  return {};
}

}  // namespace

void AddSaveNotice(SceneObject& root) {
  Canvas& canvas = AddCanvas(root, "SaveNotice", kNoticeOrder);
  canvas.raycaster = false;
  SceneObject& strip =
      AddPanel(canvas.Object(), "Notice", {kTop, {0, 0}, {0, kStripHeight}}, PanelStyle::Glass);
  Text& words =
      AddLabel(strip, "", {kCentre, {0, 0}, {Canvas::kDesignSize.x - 2 * kTextInset, 0}}, kNoticeType);
  words.style.wrap = true;

  auto hasHunted = std::make_shared<bool>(false);
  canvas.Object().Add<Refresher>([&strip, &words, hasHunted] {
    const bool hunting = IsHunting();
    *hasHunted |= hunting;
    std::string said = WhatToSay(*hasHunted);
    strip.SetActive(!said.empty() && !hunting);
    // Set only when it changes, so that the text is not laid out again every frame.
    if (said.empty() || words.text == said) return;
    words.text = std::move(said);
    const float width = words.Object().Get<UiRect>()->size.x;
    const float height =
        std::max(kStripHeight, Typesetting::HeightAt(words.text, words.style, width) + 2 * kLineInset);
    auto& rect = *strip.Get<UiRect>();
    rect.size.y = height;
    strip.SetLocalPosition({0, -height / 2, 0});
    rect.Layout();
  });
}

}  // namespace content
