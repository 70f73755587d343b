/*
 * Builds the card as a layer of its own from `look`, with a link that calls back when pressed.
 * Fill replaces the whole layer, so a change to `look` shows at the next Fill. Visibility is kept
 * apart from the layer, so SetVisible and Fill may come in either order.
 */
#include "backends/local/BannerCard.h"

#include "platform/ui/Button.h"

namespace local {

void BannerCard::Fill(std::function<void()> clicked) {
  Clear();
  layer_ = AddLayer(look.network + " " + look.format, Level::Banner, [&](SceneObject& layer) {
    Furnish(layer, std::move(clicked));
    // layer_ is not set until AddLayer returns, so the new layer is switched here directly.
    layer.SetActive(visible_);
  });
}

void BannerCard::Furnish(SceneObject& layer, std::function<void()> clicked) const {
  using namespace anchors;
  constexpr Vec2 kLinkSize{72, 30};
  constexpr float kRim = 1;
  // Clear of the screen's edge and of its neighbours, within the room that the format is given.
  constexpr float kInset = 4;

  SceneObject& view = AddElement(layer, "View", {look.anchor, {0, 0}, look.size});
  // A view of 468 by 60 gets a background of 460 by 52 and an ad of 458 by 50, which leaves a rim
  // of 1 all round.
  AddBox(view, "Background", {.size = look.size - 2 * kInset}, look.background);
  AddBox(view, "Ad", {.size = look.size - 2 * (kInset + kRim)}, kSlate);

  // A format up to 60 high sets title, source and link side by side; a taller one, such as 300 by
  // 250, stacks them around the middle.
  const bool strip = look.size.y <= kStandardSize.y;
  const TextAlign align = strip ? TextAlign::Left : TextAlign::Centre;
  const Spot title = strip ? Spot{kLeft, {22, 0}, {80, 30}} : Spot{kMiddle, {0, 36}, {240, 36}};
  const Spot source = strip ? Spot{kLeft, {104, 0}, {250, 30}} : Spot{kMiddle, {0, 4}, {260, 24}};
  const Spot link = strip ? Spot{kRight, {-16, 0}, kLinkSize} : Spot{kMiddle, {0, -46}, kLinkSize};
  AddText(view, "Test ad", title, {Font::Bold, strip ? 17.0f : 24.0f, align}, kGrey);
  AddText(view, look.network + "  ·  " + look.format, source, {Font::Body, 14, align},
          WithAlpha(kGrey, 0.7f));

  SceneObject& button = AddBox(view, "Visit test ad", link, look.linkBackground).Object();
  AddText(button, "Visit", {.size = kLinkSize}, look.linkStyle, look.linkColor);
  button.Add<Button>().onClick.Add(std::move(clicked));
}

void BannerCard::SetVisible(bool visible) {
  visible_ = visible;
  // Without a layer the wish is just remembered for the next Fill.
  if (layer_) layer_->SetActive(visible);
}

void BannerCard::Clear() {
  if (layer_) RemoveLayer(*layer_);
  // Forgetting the layer makes a second Clear do nothing.
  layer_ = nullptr;
}

}  // namespace local
