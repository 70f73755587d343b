/*
 * Builds the structure, text and pictures of the screens as trees of scene objects. Nearly
 * everything goes through AddGroup, which turns a Place into a rectangle; Cover then puts an image
 * on it, and the larger widgets are put together from the smaller ones. Children added later are
 * drawn over earlier ones, so the order of the calls matters. The functions return the part that a
 * caller is likely to go on changing, which is not always the outermost object.
 */
#include "content/ui/Widgets.h"

#include "content/ui/Surfaces.h"

namespace content {

using namespace theme;

namespace {

Image& Cover(SceneObject& object, Sprite sprite, Color color = kWhite) {
  Image& image = object.Add<Image>();
  image.sprite = std::move(sprite);
  image.color = color;
  return image;
}

// A strip across the full width. The fade is dense at its top, so the lower strip is turned over;
// as the pivot is in the middle, it stays in place.
void AddShade(SceneObject& screen, Vec2 edge, float height) {
  SceneObject& shade = AddGroup(screen, "Shade", {edge, {0, 0}, {0, height}});
  Cover(shade, surfaces::Fade(), WithAlpha(kNight, 0.7f));
  if (edge == kBottom) shade.SetLocalScale({1, -1, 1});
}

}  // namespace

// The action outlives this call, so it holds a Ref and not the reference it was given.
Action Hides(SceneObject& object) {
  return [target = Ref(object)] { target->SetActive(false); };
}

Action Shows(SceneObject& object) {
  return [target = Ref(object)] { target->SetActive(true); };
}

Canvas& AddCanvas(SceneObject& parent, std::string name, int sortingOrder) {
  Canvas& canvas = parent.AddChild(std::move(name)).Add<Canvas>();
  canvas.sortingOrder = sortingOrder;
  return canvas;
}

// Turns a Place into a centre and a pair of anchors. For kTopLeft, offset {28, -28} and size {72,
// 72}, the centre is 28 + 0.5 * 72 = 64 to the right of the parent's corner and 64 below it.
SceneObject& AddGroup(SceneObject& parent, std::string name, Place place) {
  // The pivot is always the middle, so that an element grows and turns about its centre.
  const Vec2 centre = place.offset + (kCentre - place.anchor) * place.size;
  SceneObject& object = parent.AddChild(std::move(name), {centre, 0});
  UiRect& rect = object.Add<UiRect>();
  rect.size = place.size;
  for (const int axis : {0, 1}) {
    // Along a filled axis the anchors span the parent from 0 to 1, and the size of 0 means nothing
    // is added to that span.
    const bool fills = place.size[axis] == 0;
    rect.anchorMin[axis] = fills ? 0 : place.anchor[axis];
    rect.anchorMax[axis] = fills ? 1 : place.anchor[axis];
  }
  // Has to follow the size and the anchors, which the layout works from.
  if (rect.IsLive()) rect.Layout();
  return object;
}

SceneObject& AddScreen(SceneObject& parent, std::string name, Backdrop backdrop) {
  SceneObject& screen = AddGroup(parent, std::move(name));
  screen.Get<UiRect>()->blocksPointer = backdrop == Backdrop::Dim || backdrop == Backdrop::Forest;
  switch (backdrop) {
    case Backdrop::None: break;
    case Backdrop::Shade:
      AddShade(screen, kTop, 170);
      AddShade(screen, kBottom, 200);
      break;
    case Backdrop::Dim: Cover(screen, {}, WithAlpha(kNight, 0.72f)); break;
    case Backdrop::Forest: {
      // Goes through Cover because AddImage would make a sprite without a border keep its aspect
      // inside the screen; this one is cropped to fill it.
      Image& picture = Cover(screen, surfaces::Forest());
      picture.crops = picture.hidesAllBelow = true;
      break;
    }
  }
  return screen;
}

SceneObject& AddPanel(SceneObject& parent, std::string name, Place place, PanelStyle style) {
  SceneObject& panel = AddGroup(parent, std::move(name), place);
  // Set for cards alone, so a tile, a well or a glass pill does not stop presses by itself.
  panel.Get<UiRect>()->blocksPointer = style == PanelStyle::Card;
  Cover(panel, surfaces::Panel(style));
  return panel;
}

SceneObject& AddPopup(SceneObject& screen, std::string title, Vec2 size, Action onClose) {
  constexpr float kCloseSize = 56;
  SceneObject& card = AddPanel(screen, "Card", {kCentre, {0, 0}, size});
  SceneObject& header =
      AddImage(card, "Header", {kTop, {0, 0}, {0, kPopupHeader}}, surfaces::PopupHeader()).Object();
  // Room for the cross is kept on both sides so that the centred title stays clear of it: at a
  // width of 560 the title gets 392 units, or 504 without a cross. `onClose` is tested here and
  // below before it is moved away.
  const float titleWidth = size.x - 2 * (onClose ? kCloseSize + kMargin : kMargin);
  AddLabel(header, std::move(title), {kCentre, {0, 0}, {titleWidth, 0}}, kTitle).style.size = 38;
  if (onClose) {
    const Place corner{kMidRight, {-kGap, 0}, Vec2(kCloseSize)};
    PressedByEscape(
        AddIconButton(header, "Close", Icon::Close, corner, std::move(onClose), ButtonStyle::Glass));
  }
  return card;
}

ScrollView& AddScrollView(SceneObject& parent, Place place, ScrollView::Axis axis, float length) {
  SceneObject& window = AddGroup(parent, "Scroll view", place);
  // The content is fixed at the end where reading starts, the left or the top, and fills the
  // window across the other axis.
  const Place along = axis == ScrollView::Axis::Horizontal ? Place{kMidLeft, {0, 0}, {length, 0}}
                                                           : Place{kTop, {0, 0}, {0, length}};
  ScrollView& view = window.Add<ScrollView>();
  view.axis = axis;
  view.content = AddGroup(window, "Content", along).Get<UiRect>();
  return view;
}

Text& AddLabel(SceneObject& parent, std::string text, Place place, Type type, TextAlign align) {
  Text& label = AddGroup(parent, "Label", place).Add<Text>();
  label.text = std::move(text);
  // Replaces the whole style, so wrapping, spacing and outline must be set afterwards, as
  // AddParagraph and Outlined do.
  label.style = {.font = type.font, .size = type.size, .align = align};
  label.color = type.color;
  return label;
}

Text& AddParagraph(SceneObject& parent, std::string text, Place place, Type type, TextAlign align) {
  Text& paragraph = AddLabel(parent, std::move(text), place, type, align);
  paragraph.style.wrap = true;
  paragraph.style.lineSpacing = 1.35f;
  return paragraph;
}

Text& Outlined(Text& label) {
  // Grows with the text: 2 units at size 28. Set the label's size before calling this.
  label.style.outline = 1 + label.style.size / 28;
  label.outlineColor = WithAlpha(kNight, 0.7f);
  return label;
}

Text& AddTitle(SceneObject& screen, std::string text) {
  // Starts at 28 + 72 + 24 = 124, past the back button, and shares its top and height so that the
  // two line up.
  const Place besideBack{kTopLeft, {kMargin + kIconButtonSize.x + 24, -kMargin}, {460, kIconButtonSize.y}};
  return Outlined(AddLabel(screen, std::move(text), besideBack, kTitle, TextAlign::Left));
}

Image& AddImage(SceneObject& parent, std::string name, Place place, Sprite sprite, Color color) {
  Image& image = Cover(AddGroup(parent, std::move(name), place), std::move(sprite), color);
  // Reads the border from the image, since `sprite` has been moved from by now.
  image.preserveAspect = image.sprite.border == 0;
  return image;
}

Image& AddIcon(SceneObject& parent, Icon icon, Place place, Color color) {
  return AddImage(parent, "Icon", place, IconSprite(icon), color);
}

Image& AddGlow(SceneObject& parent, Place place, Color color) {
  return Cover(AddGroup(parent, "Glow", place), surfaces::Glow(), color);
}

// `place` needs a real size. The glow is twice as large and the icon 0.58 of it, but a size of 0
// stays 0 when multiplied and would make both of them just fill the emblem.
SceneObject& AddEmblem(SceneObject& parent, Icon icon, Place place, Color color) {
  SceneObject& emblem = AddGroup(parent, "Emblem", place);
  AddGlow(emblem, {kCentre, {0, 0}, place.size * 2.0f}, WithAlpha(color, 0.45f));
  AddImage(emblem, "Disc", {}, surfaces::Disc(), kForest);
  AddImage(emblem, "Ring", {}, surfaces::Ring(), color);
  AddIcon(emblem, icon, {kCentre, {0, 0}, place.size * 0.58f}, color);
  return emblem;
}

SceneObject& AddKeyCap(SceneObject& parent, std::string key, Place place) {
  SceneObject& cap = AddImage(parent, "Key", place, surfaces::KeyCap()).Object();
  // Raised by 1, half of the key's lip of 2, to centre the name on the face.
  AddLabel(cap, std::move(key), {kCentre, {0, 1}}, {kCaption.font, 15, kForest});
  return cap;
}

Text& AddPill(SceneObject& parent, std::string name, Place place, Icon icon, Color iconColor) {
  constexpr float kInset = 12;
  SceneObject& pill = AddPanel(parent, std::move(name), place, PanelStyle::Glass);
  const float iconSize = place.size.y * 0.66f;
  AddIcon(pill, icon, {kMidLeft, {kInset, 0}, Vec2(iconSize)}, iconColor);
  // Insets of 12 at both ends and a gap of 6 beside the icon make up the 2.5 insets. In a pill of
  // 190 by 56 the icon takes 36.96 and the figure 123.04, so `place` must give both lengths.
  return AddLabel(pill, "0", {kMidRight, {-kInset, 0}, {place.size.x - iconSize - 2.5f * kInset, 0}},
                  kNumber);
}

Text& AddCoinPill(SceneObject& parent, Place place) { return AddPill(parent, "Coins", place, Icon::Coin); }

Image& AddProgressBar(SceneObject& parent, std::string name, Place place, Color color) {
  SceneObject& track =
      AddImage(parent, std::move(name), place, surfaces::Capsule(), WithAlpha(kNight, 0.8f)).Object();
  Image& fill = AddImage(track, "Fill", {}, surfaces::Bar(), color);
  // Leaves a rim of 2 units of the track round the fill.
  fill.Object().Get<UiRect>()->Stretch({2, 2});
  return fill;
}

}  // namespace content
