/*
 * Builds the controls on top of the plain widgets. A button is an image that MakeButton gives a
 * Button component with the click sound; captions, icons and the Esc shortcut are added to that
 * same object. Sliders and stat bars borrow the progress bar for their track and fill. The
 * controls keep no values of their own here, so the screens must set them and keep them current.
 */
#include "content/ui/Refresher.h"
#include "content/ui/Surfaces.h"
#include "content/ui/Widgets.h"
#include "game/KorvelGameplayKit/Scripts/UI/UIManager.h"
#include "game/KorvelRemoteAds/Scripts/AdNetworks.h"
#include "platform/input/KeyShortcut.h"

namespace content {

using namespace theme;

namespace {

Color InkOn(ButtonStyle style) { return style == ButtonStyle::Primary ? kBark : kCream; }

/// What stands on a button is centred on its face, which the lip raises.
float FaceRise(ButtonStyle style) { return style == ButtonStyle::Glass ? 0 : surfaces::kButtonLip / 2; }

// `name` becomes the name of the object, and the face comes from the style's sprite.
Button& AddBareButton(SceneObject& parent, std::string name, Place place, ButtonStyle style, Action action) {
  return MakeButton(AddImage(parent, std::move(name), place, surfaces::ButtonFace(style)).Object(),
                    std::move(action));
}

}  // namespace

Button& MakeButton(SceneObject& element, Action action) {
  Button& button = element.Add<Button>();
  // The manager is looked up at each press, so a button may be built before there is one and is
  // simply silent until then. The sound is added ahead of the action.
  button.onClick.Add([] {
    if (const auto ui = Korvel::UIManager::Instance()) ui->PlayButtonClick();
  });
  // An empty action is left out, because calling an empty std::function throws.
  if (action) button.onClick.Add(std::move(action));
  return button;
}

Button& AddButton(SceneObject& parent, std::string caption, Place place, ButtonStyle style, Action action,
                  std::optional<Icon> icon) {
  constexpr float kInset = 18;
  // `caption` is copied here for the object's name, since it is moved into the label further down.
  Button& button = AddBareButton(parent, caption, place, style, std::move(action));
  // A height of 0 means that the button fills its parent, so the standard 72 stands in for working
  // out the icon and text sizes.
  const float height = place.size.y > 0 ? place.size.y : kButtonSize.y;
  if (style == ButtonStyle::Video) {
    if (!icon) icon = Icon::Video;
    // One video at a time: every watch button stays down until the one asked for is over.
    button.Object().Add<Refresher>([&button] {
      const auto ads = KorvelRemoteAds::AdNetworks::Instance();
      // Set again every frame, which also releases the button when the video is over. Without an
      // ad manager it is not held. The Refresher sits on the button's own object, which is why it
      // can refer to the button directly.
      button.heldDown = ads && ads->IsRewardedVideoPending();
    });
  }
  // At a height of 72 the icon is 34.56 wide; the limit of 44 takes hold from a height of about
  // 92.
  const float iconSize = icon ? std::min(height * 0.48f, 44.0f) : 0;
  const float rise = FaceRise(style);

  const Type type{Font::Title, std::min(10 + height * 0.26f, 42.0f), InkOn(style)};
  // Moved right by half the icon, so that icon and caption look centred together, and up by the
  // rise of the face.
  Text& label = AddLabel(button.Object(), std::move(caption), {kCentre, {iconSize / 2, rise}}, type);
  label.Object().Get<UiRect>()->Stretch({kInset + iconSize * 0.6f, 0});
  if (icon)
    AddIcon(button.Object(), *icon, {kMidLeft, {kInset, rise}, Vec2(iconSize)},
            *icon == Icon::Coin ? kWhite : type.color);
  return button;
}

Button& AddIconButton(SceneObject& parent, std::string name, Icon icon, Place place, Action action,
                      ButtonStyle style) {
  Button& button = AddBareButton(parent, std::move(name), place, style, std::move(action));
  // The icon is sized from `place`, with no fallback as in AddButton, so the height must be given:
  // 72 makes it 38.88.
  AddIcon(button.Object(), icon, {kCentre, {0, FaceRise(style)}, Vec2(place.size.y * 0.54f)}, InkOn(style));
  return button;
}

Button& PressedByEscape(Button& button) {
  button.Object().Add<KeyShortcut>(Key::Escape);
  return button;
}

Button& AddBackButton(SceneObject& screen, Action action) {
  const Place corner{kTopLeft, {kMargin, -kMargin}, kIconButtonSize};
  return PressedByEscape(AddIconButton(screen, "Back", Icon::Back, corner, std::move(action)));
}

// Leaves the value to the caller. The handle is 48 units across, far larger than the track of 16,
// so that it is easy to grasp.
Slider& AddSlider(SceneObject& parent, std::string name, Place place, float min, float max) {
  SceneObject& object = AddGroup(parent, std::move(name), place);
  Slider& slider = object.Add<Slider>();
  slider.minValue = min;
  slider.maxValue = max;
  slider.fill = AddProgressBar(object, "Track", {kCentre, {0, 0}, {0, 16}});
  // The fill's parent is the track, which is recoloured here from the progress bar's dark shade.
  slider.fill->Object().Parent()->Get<Image>()->color = kMoss;
  slider.handle =
      AddImage(object, "Handle", {kCentre, {0, 0}, {48, 48}}, surfaces::Knob()).Object().Get<UiRect>();
  return slider;
}

Slider& AddStatBar(SceneObject& parent, std::string caption, Place place) {
  SceneObject& object = AddGroup(parent, caption, place);
  AddLabel(object, std::move(caption), {kTop, {2, 0}, {0, 22}}, kCaption, TextAlign::Left);
  Slider& slider = object.Add<Slider>();
  // It shows a value and cannot be dragged. The range is left at the slider's own default.
  slider.interactable = false;
  slider.fill = AddProgressBar(object, "Track", {kBottom, {0, 2}, {0, 16}});
  return slider;
}

// Overrides the size in `place`. It starts out looking switched on, and a press changes neither
// picture nor label by itself: whoever owns the setting must update both, at the start as well.
Button& AddToggle(SceneObject& parent, std::string name, Place place, Action action) {
  place.size = kToggleSize;
  SceneObject& toggle = AddImage(parent, std::move(name), place, ToggleSprite(true)).Object();
  AddLabel(toggle, "ON", {}, kStrong);
  return MakeButton(toggle, std::move(action));
}

const Sprite& ToggleSprite(bool on) { return surfaces::Toggle(on); }

}  // namespace content
