/*
 * Builds the dialog that the local services share. `Open` lays out the frame and lets `furnish`
 * fill the body, handing it the same `close` that the button uses.
 */
#include "backends/local/Sheet.h"

namespace local {
namespace {

constexpr float kHeader = 92;
constexpr float kFooter = 44;
constexpr float kLineHeight = 26;
constexpr Vec2 kCloseSize{112, 48};

}  // namespace

void Sheet::Open() const {
  using namespace anchors;
  AddLayer(title, Level::Sheet, [this](SceneObject& layer) {
    // Keeps its own copy of `closed` and a reference to the layer, as it is called long after a
    // temporary sheet has gone.
    const std::function<void()> close = [layer = Ref(layer), closed = closed] {
      // A second call finds the layer inactive and stops, so `closed` is not run again.
      if (!layer->IsActiveSelf()) return;
      RemoveLayer(*layer);
      if (closed) closed();
    };

    AddCover(layer, WithAlpha(kBlack, 0.6f));
    const Vec2 size = bodySize + Vec2(2 * kMargin, kHeader + kFooter);
    SceneObject& card = AddBox(layer, "Card", {.size = size}, kSlateCard).Object();
    AddText(card, title, {kTopLeft, {kMargin, -24}, {bodySize.x - kCloseSize.x - kMargin, kCloseSize.y}},
            {Font::Bold, 28, TextAlign::Left});
    AddCloseButton(card, {kTopRight, {-kMargin, -24}, kCloseSize}, close);
    furnish(AddElement(card, "Body", {kTop, {0, -kHeader}, bodySize}), close);
    AddText(card, "A local stand-in: nothing leaves this computer.", {kBottom, {0, 0}, {bodySize.x, kFooter}},
            {Font::Body, 14}, kGrey);
  });
}

Sheet Sheet::Message(std::string title, std::string text, std::function<void()> closed) {
  Sheet sheet{.title = std::move(title), .closed = std::move(closed)};
  // One line more than the text has, as room for wrapping: no line break gives 26 * 2 = 52.
  // Counted before the text is moved away below.
  sheet.bodySize.y = kLineHeight * (std::ranges::count(text, '\n') + 2);
  sheet.furnish = [text = std::move(text), size = sheet.bodySize](SceneObject& body, const auto&) {
    AddText(body, text, {.size = size}, {Font::Body, 20, TextAlign::Left, VerticalAlign::Top, /*wrap=*/true});
  };
  return sheet;
}

}  // namespace local
