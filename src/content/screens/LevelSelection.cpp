// The level list, ten pages of five by three, and the panel that describes a level.
#include <fmt/core.h>

#include "content/screens/MenuParts.h"
#include "content/screens/MenuScreens.h"
#include "content/screens/PageTurner.h"
#include "content/ui/Refresher.h"
#include "content/ui/ScreenButtons.h"
#include "content/ui/Surfaces.h"
#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "game/KorvelGameplayKit/Scripts/UI/LevelSelectionUI.h"
#include "game/KorvelGameplayKit/Scripts/UI/UILevelButton.h"
#include "game/KorvelGameplayKit/Scripts/UI/UIManager.h"

namespace content {
namespace {

using Korvel::GameplayManager;
using Korvel::Level;
using Korvel::LevelSelectionUI;

constexpr int kColumns = 5;
// A cell is the pitch of the grid and a tile is what is drawn in it: 216 - 200 and 160 - 144 leave
// 16 between neighbours, 8 on each side.
constexpr Vec2 kCell{216, 160};
constexpr Vec2 kTileSize{200, 144};
// Three rows are fixed here, 1080 by 480 in all, so kLevelsPerPage has to equal kColumns * 3 or
// tiles will not line up with the pages.
constexpr Vec2 kPageSize{kColumns * kCell.x, 3 * kCell.y};

/// What sets the level apart, in the tile's corner.
void AddBadges(SceneObject& picture, const Level& level) {
  // Left edge of the next badge. Each one added moves it by 33, a disc of 30 and a gap of 3, so
  // badges sit at 6, 39 and 72 and a missing one leaves no hole.
  float x = 6;
  const auto add = [&](Icon icon, Color color) {
    SceneObject& disc = AddImage(picture, "Badge", {kTopLeft, {x, -6}, {30, 30}}, surfaces::Disc(),
                                 WithAlpha(theme::kNight, 0.8f))
                            .Object();
    AddIcon(disc, icon, {kCentre, {0, 0}, {20, 20}}, color);
    x += 33;
  };
  if (level.headshotlevel) add(Icon::Skull, theme::kCream);
  if (level.lungsshotLevel) add(Icon::Lungs, theme::kSky);
  if (level.aiAdjustable) add(Icon::Paw, theme::kBlood);
}

Korvel::UILevelButton& AddTile(SceneObject& list, int index, const Level& level) {
  // Pages lie side by side in one long strip, filled row by row within a page. With 15 levels to a
  // page, index 22 is page 1, place 7, so column 5 + 2 = 7 and row 1, and its corner is (7 * 216 +
  // 8, 160 + 8) = (1520, 168). The y is negated below because places count upwards.
  const int page = index / LevelSelectionUI::kLevelsPerPage;
  const int onPage = index % LevelSelectionUI::kLevelsPerPage;
  const Vec2 corner =
      Vec2(page * kColumns + onPage % kColumns, onPage / kColumns) * kCell + (kCell - kTileSize) / 2.0f;
  SceneObject& tile = AddPanel(list, fmt::format("Level {}", index + 1),
                               {kTopLeft, {corner.x, -corner.y}, kTileSize}, PanelStyle::Tile);
  Image& picture = AddImage(tile, "Picture", {kTop, {0, -8}, {184, 92}}, level.displaySprite);
  picture.preserveAspect = false;
  AddBadges(picture.Object(), level);

  auto& button = tile.Add<Korvel::UILevelButton>();
  button.levelButton = MakeButton(tile);
  button.levelText = AddLabel(tile, "", {kBottom, {0, 6}, {150, 34}}, {Font::Title, 24, theme::kCream});
  button.lockImage = AddImage(picture.Object(), "Lock", {}, {}, WithAlpha(theme::kNight, 0.2f));
  // A child of the lock's shade, so that switching lockImage shows or hides the padlock with it.
  AddIcon(button.lockImage->Object(), Icon::Lock, {kCentre, {0, 0}, {44, 44}}, theme::kCream);

  // A tick on the levels that are won, and a light on the one that comes next.
  SceneObject& won = AddIcon(tile, Icon::Check, {kBottomRight, {-10, 12}, {24, 24}}, theme::kLeaf).Object();
  SceneObject& next =
      AddImage(picture.Object(), "Next hunt", {kCentre, {0, 0}, {56, 56}}, surfaces::Disc(), theme::kAmber)
          .Object();
  AddIcon(next, Icon::Play, {kCentre, {2, 0}, {30, 30}}, theme::kBark);
  // Compares zero-based indexes: if 3 is reached, tiles 0 to 2 get the tick, tile 3 gets the light
  // and later ones get neither. The index is captured by value because the caller's loop moves on.
  tile.Add<Refresher>([&won, &next, index] {
    const int reached = GameplayManager::Instance()->GetLastPlayedLevel();
    won.SetActive(index < reached);
    next.SetActive(index == reached);
  });
  return button;
}

void AddPageControls(SceneObject& screen, ScrollView& list) {
  auto& pages = screen.Add<PageTurner>();
  pages.list = list;
  // Puts the buttons at 584 from the centre. They are 64 wide, so their inner edge is at 552, 12
  // clear of the list's edge at 540.
  const float x = kPageSize.x / 2 + 44;
  Button& previous = AddIconButton(
      screen, "Previous page", Icon::Back, {kCentre, {-x, 0}, {64, 110}}, [&pages] { pages.TurnBy(-1); },
      ButtonStyle::Glass);
  Button& next = AddIconButton(
      screen, "Next page", Icon::Next, {kCentre, {x, 0}, {64, 110}}, [&pages] { pages.TurnBy(1); },
      ButtonStyle::Glass);

  // Spreads the dots evenly about the centre, 28 apart. With ten pages, page 0 is at -4.5 * 28 =
  // -126 and page 9 at 126, both 24 below the list.
  const auto dotAt = [](int page) {
    return Vec2((static_cast<float>(page) - (LevelSelectionUI::kPages - 1) / 2.0f) * 28,
                -kPageSize.y / 2 - 24);
  };
  for (int page = 0; page < LevelSelectionUI::kPages; ++page) {
    AddImage(screen, "Page", {kCentre, dotAt(page), {12, 12}}, surfaces::Disc(),
             WithAlpha(theme::kSage, 0.5f));
  }
  SceneObject& marker =
      AddImage(screen, "This page", {kCentre, dotAt(0), {18, 18}}, surfaces::Disc(), theme::kAmber).Object();
  // Asks PageTurner for the page instead of counting presses, so marker and buttons follow however
  // the list was moved. The buttons go dead on the first and last page. dotAt is copied, as it is
  // a local of this function.
  screen.Add<Refresher>([&pages, &previous, &next, &marker, dotAt] {
    marker.SetLocalPosition({dotAt(pages.Page()), 0});
    previous.interactable = pages.Page() > 0;
    next.interactable = pages.Page() < LevelSelectionUI::kPages - 1;
  });
}

// Holds references, so a copy of a Fact still writes to the same two labels. AddInfoPanel counts
// on this when it captures one by value.
struct Fact {
  Text& caption;
  Text& value;
};

/// A fact's well holds its caption over one line of value; the weapon's holds two, for the names of the
/// weapons that a level takes, which would otherwise shrink past reading.
constexpr float kFactHeight = 68;
constexpr float kTwoLineFactHeight = 80;
constexpr float kFactGap = 6;
// Height kept back for the caption: a well of 68 leaves 34 for the value, one of 80 leaves 46.
constexpr float kCaptionRoom = 34;

// The top is given as a positive distance down from the card's upper edge and negated for the
// place. The caption names the panel first and is moved into its label last.
Fact AddFact(SceneObject& card, float top, Icon icon, Color color, std::string caption,
             float height = kFactHeight) {
  SceneObject& well =
      AddPanel(card, caption, {kTopRight, {-theme::kMargin, -top}, {272, height}}, PanelStyle::Well);
  AddIcon(well, icon, {kMidLeft, {14, 0}, {40, 40}}, color);
  Text& value = AddLabel(well, "", {kBottomLeft, {68, 6}, {190, height - kCaptionRoom}}, theme::kNumber,
                         TextAlign::Left);
  value.style.wrap = true;
  value.style.lineSpacing = 1.1f;
  return {
      AddLabel(well, std::move(caption), {kTopLeft, {68, -8}, {190, 20}}, theme::kCaption, TextAlign::Left),
      value};
}

/// The weapon that Start would take, or else the ones that the level takes.
void ShowWeaponFor(const Fact& fact, int levelIndex) {
  // The precise weapons are also what the else case lists, so the check and the text cannot
  // disagree about which weapons count.
  const auto hub = GameplayManager::Instance();
  if (LevelSelectionUI::IsWeaponFitFor(levelIndex, LevelSelectionUI::kPreciseWeapons)) {
    fact.caption.text = "WEAPON";
    fact.value.text = hub->GetCurrentPlayerWeaponData()->weaponName;
    // One label serves all levels, so the colour has to be put back here after a level that turned
    // it amber.
    fact.value.color = theme::kNumber.color;
    return;
  }
  // Joins the names with " or " between them and none in front: weapons named A and B give "A or
  // B". An index missing from weaponsData throws at at().
  std::string names;
  for (const int weapon : LevelSelectionUI::kPreciseWeapons)
    names += (names.empty() ? "" : " or ") + hub->weaponsData.at(weapon)->weaponName;
  fact.caption.text = "TAKES ONLY";
  fact.value.text = std::move(names);
  fact.value.color = theme::kAmber;
}

// Notes share one fixed place above the footer, so two of them on a card must not be active
// together.
SceneObject& AddNote(SceneObject& card, Icon icon, Color color, std::string text) {
  SceneObject& note = AddPanel(card, "Note", {kBottom, {0, 140}, {604, 58}}, PanelStyle::Well);
  AddIcon(note, icon, {kMidLeft, {18, 0}, {32, 32}}, color);
  AddLabel(note, std::move(text), {kMidLeft, {66, 0}, {520, 32}}, {Font::Bold, 22, color}, TextAlign::Left);
  return note;
}

// The level's flags choose the sentence and the counts just fill it in. With both flags set, 2
// head shots and 1 lung shot give "Needs 2 head shots and 1 lung shot"; a count without its flag
// is not mentioned.
std::string ShotsAskedBy(const Level& level) {
  const auto count = [](int shots, const char* where) {
    return fmt::format("{} {} shot{}", shots, where, shots == 1 ? "" : "s");
  };
  const std::string heads = count(level.headshotCount, "head");
  const std::string lungs = count(level.lungshotCount, "lung");
  if (level.headshotlevel && level.lungsshotLevel) return fmt::format("Needs {} and {}", heads, lungs);
  if (level.headshotlevel || level.lungsshotLevel)
    return fmt::format("Needs {}", level.headshotlevel ? heads : lungs);
  return "Any clean shot counts";
}

void AddInfoPanel(SceneObject& screen, LevelSelectionUI& selection) {
  SceneObject& panel = AddScreen(screen, "LevelInfo");
  SceneObject& card = Pops(AddPopup(panel, "Level", {660, 540}, Hides(panel)));
  // Takes the first text found under the card, which is the popup's heading as long as this runs
  // before other labels are added.
  Text& title = *card.GetInChildren<Text>();
  constexpr float kTopRow = theme::kPopupHeader + 22;

  // As tall as the three wells beside the frame with their two gaps: 2 * (68 + 6) + 80 = 228.
  // Changing a well's height therefore keeps both columns level.
  constexpr float kFactsHeight = 2 * (kFactHeight + kFactGap) + kTwoLineFactHeight;
  SceneObject& frame =
      AddPanel(card, "Frame", {kTopLeft, {theme::kMargin, -kTopRow}, {316, kFactsHeight}}, PanelStyle::Well);
  Image& picture = AddImage(frame, "Picture", {kTop, {0, -8}, {300, 164}}, {});
  picture.preserveAspect = false;
  Text& shots = AddLabel(frame, "", {kBottom, {0, 10}, {296, 32}}, {Font::Bold, 20, theme::kCream});
  selection.timeText = AddFact(card, kTopRow, Icon::Clock, theme::kSky, "TIME").value;
  constexpr float kPitch = kFactHeight + kFactGap;
  selection.rewardText = AddFact(card, kTopRow + kPitch, Icon::Coin, kWhite, "REWARD").value;
  // The third well starts two pitches down, 148 below the first, and its height of 80 ends it
  // level with the frame. Its caption is needed later too, so the whole Fact is kept and not just
  // the value.
  const Fact weapon =
      AddFact(card, kTopRow + 2 * kPitch, Icon::Crosshair, theme::kLeaf, "WEAPON", kTwoLineFactHeight);

  SceneObject& warning = AddNote(card, Icon::Warning, theme::kAmber, "Careful: these animals may attack!");
  // Shown for levels whose aiAdjustable is false. The warning in the same place is handed to
  // LevelSelectionUI as noteText and is not switched in this function, so the two conditions must
  // stay opposite.
  SceneObject& allClear = AddNote(card, Icon::Info, theme::kSage, "These animals will not fight back.");
  AddButton(
      card, "Start hunt", {kBottom, {0, theme::kMargin}, {340, 88}}, ButtonStyle::Primary,
      [&selection] { selection.LoadLevel(LevelSelectionUI::kChosenLevel); }, Icon::Play);

  // One panel serves all levels: currentIndex is read afresh on each run, so it must be a valid
  // index into levelSceneData by then, or at() throws. The time and reward are left to
  // LevelSelectionUI, which was given their labels above.
  panel.Add<Refresher>([&selection, &title, &picture, &shots, weapon, &allClear] {
    const auto hub = GameplayManager::Instance();
    const Level& level = *hub->levelSceneData.at(selection.currentIndex).level;
    title.text = fmt::format("Level {}", selection.currentIndex + 1);
    picture.sprite = level.displaySprite;
    shots.text = ShotsAskedBy(level);
    allClear.SetActive(!level.aiAdjustable);
    ShowWeaponFor(weapon, selection.currentIndex);
  });
  panel.SetActive(false);
  selection.noteText = warning;
  selection.levelInfoPanel = panel;
}

}  // namespace

// The tiles are made from levelSceneData as it is now, so the hub must have its levels loaded
// before this call; levels added later get no tile.
void BuildLevelSelection(SceneObject& canvas, Korvel::UIManager& ui, const GameplayManager& hub) {
  SceneObject& screen = AddScreen(canvas, "LevelSelectionUI", Backdrop::Forest);
  auto& selection = screen.Add<LevelSelectionUI>();
  selection.backButton = SwitchesTo(AddBackButton(screen), Korvel::UIState::MAIN_MENU).Object();
  AddTitle(screen, "Choose your hunt");
  AddCoinBalance(screen);

  // The list is just so long that one step of its position moves it by one page.
  const float length = kPageSize.x + kPageSize.x / LevelSelectionUI::kPageStep;
  // A scroll position covers the length less the visible width, here kPageSize.x / kPageStep, so
  // one kPageStep moves the list by kPageSize.x. A step of 1/9, for example, gives 1080 + 9720 =
  // 10800, ten pages.
  ScrollView& list =
      AddScrollView(screen, {kCentre, {0, 0}, kPageSize}, ScrollView::Axis::Horizontal, length);
  selection.levelButtonsScrollRect = list;
  // Tiles are appended in level order, so a button's place in levelButtons is its level's index.
  for (int i = 0; i < std::ssize(hub.levelSceneData); ++i) {
    selection.levelButtons.push_back(AddTile(list.content->Object(), i, *hub.levelSceneData[i].level));
  }
  AddPageControls(screen, list);
  AddInfoPanel(screen, selection);
  ui.levelSelectionUI = screen;
}

}  // namespace content
