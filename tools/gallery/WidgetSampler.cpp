/*
 * Builds two sheets by hand-placed coordinates, one of widgets and one of icons. The widget sheet
 * makes a screen with a popup card, then hands that card to three helpers that fill its left,
 * middle and right columns. They share nothing but the card, so a widget that moves or grows must
 * be checked against the neighbouring columns. Each builder returns the root of its own canvas, by
 * which the caller can destroy the whole sheet.
 */
#include "tools/gallery/WidgetSampler.h"

#include "content/ui/Widgets.h"
#include "platform/scene/Template.h"

using namespace content;
using namespace content::theme;

namespace {

// Takes y as growing downward from the top left corner and negates it for the layout, where up is
// positive: At(28, 108, size) gives the offset {28, -108}.
Place At(float x, float y, Vec2 size) { return {kTopLeft, {x, -y}, size}; }

void AddButtons(SceneObject& card) {
  // The buttons stand 76 apart, 64 of height and a gap of 12. The last ends at 412 + 64 = 476,
  // which leaves 28 below it on the card of 504, the same as the left margin.
  constexpr Vec2 kSize{220, 64};
  AddButton(card, "Primary", At(28, 108, kSize), ButtonStyle::Primary, nullptr, Icon::Play);
  AddButton(card, "Secondary", At(28, 184, kSize), ButtonStyle::Secondary);
  AddButton(card, "Video", At(28, 260, kSize), ButtonStyle::Video);
  AddButton(card, "Danger", At(28, 336, kSize), ButtonStyle::Danger);
  AddButton(card, "Disabled", At(28, 412, kSize), ButtonStyle::Primary).interactable = false;
}

// The values lie between empty and full, so that both parts of each bar show.
void AddValues(SceneObject& card) {
  AddToggle(card, "Toggle", At(276, 112, kToggleSize), nullptr);
  AddIconButton(card, "Settings", Icon::Settings, At(470, 108, {64, 64}));
  AddSlider(card, "Slider", At(286, 190, {240, 44}), 0, 1).SetValue(0.6f);
  AddStatBar(card, "ACCURACY", At(276, 244, {260, 44})).SetValue(0.8f);
  AddProgressBar(card, "Progress", At(276, 310, {260, 16}), kLeaf).fillAmount = 0.35f;
  // The content is 500 wide in a view of 260, so there is something to scroll. The fifth tile
  // starts at 4 + 4 * 100 = 404 and ends at 492, just inside.
  ScrollView& list = AddScrollView(card, At(276, 348, {260, 128}), ScrollView::Axis::Horizontal, 500);
  for (int i = 0; i < 5; ++i) {
    SceneObject& tile =
        AddPanel(list.content->Object(), "Tile", {kMidLeft, {4 + i * 100, 0}, {88, 108}}, PanelStyle::Tile);
    AddLabel(tile, std::to_string(i + 1), {}, kTitle);
  }
}

void AddType(SceneObject& card) {
  SceneObject& well = AddPanel(card, "Type", At(564, 108, {268, 368}), PanelStyle::Well);
  AddEmblem(well, Icon::Deer, {kTop, {0, -22}, {96, 96}});
  AddLabel(well, "Heading", {kTop, {0, -132}, {0, 36}}, kHeading);
  // The accents and the euro sign show whether the font has more than plain ASCII, and the tabs
  // below show whether columns line up.
  AddParagraph(well, "Body text wraps between words: Grüße, señor, 25 €.", {kTop, {0, -172}, {230, 96}});
  AddLabel(well, "Head\t2\nLungs\t3", {kBottomLeft, {24, 24}, {130, 60}}, kCaption, TextAlign::Left);
  AddKeyCap(well, "Space", {kBottomRight, {-24, 42}, {72, 26}});
}

}  // namespace

SceneObject& AddWidgetSampler() {
  const BuildScope scope;
  SceneObject& root = SceneObject::Create("Widget sampler");
  SceneObject& screen = AddScreen(AddCanvas(root, "Canvas").Object(), "Widgets", Backdrop::Shade);
  AddBackButton(screen);
  AddTitle(screen, "Sampler");
  AddCoinPill(screen).text = "12450";
  SceneObject& card = AddPopup(screen, "Every widget", {860, 504}, Hides(screen));
  AddButtons(card);
  AddValues(card);
  AddType(card);
  return root;
}

// The loop runs to Icon::Count, so a new icon appears by itself. Icon 12 falls in column 1 of row
// 1, at (142, 142). The panel holds five rows, as 34 + 4 * 108 + 80 + 34 = 580, so a 56th icon
// needs a taller one.
SceneObject& AddIconSampler() {
  constexpr int kColumns = 11;
  constexpr float kPitch = 108;
  const BuildScope scope;
  SceneObject& root = SceneObject::Create("Icon sampler");
  SceneObject& card = AddPanel(AddCanvas(root, "Canvas").Object(), "Icons", {kCentre, {0, 0}, {1228, 580}});
  for (int i = 0; i < static_cast<int>(Icon::Count); ++i) {
    const int column = i % kColumns, row = i / kColumns;
    AddIcon(card, static_cast<Icon>(i), At(34 + column * kPitch, 34 + row * kPitch, {80, 80}));
  }
  return root;
}
