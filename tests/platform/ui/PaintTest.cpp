#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

#include "platform/rendering/Bitmap.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/Rendering.h"
#include "platform/rendering/Texture.h"
#include "platform/rendering/UiDrawList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/IndicatorTarget.h"
#include "platform/ui/OffscreenIndicator.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiTest.h"

namespace {

/// How near a label comes to its own pointer, at most, in pixels.
constexpr float kTouching = 4;

class PaintTest : public UiTest {
 protected:
  static UiDrawList Painted(const Camera* camera = nullptr) {
    UiDrawList list;
    Ui::Paint(camera, list);
    return list;
  }

  /// The box round all that is drawn.
  static Rect Inked() {
    Rect box{Vec2(1e6f), Vec2(-1e6f)};
    const UiDrawList list = Painted();
    for (const UiVertex& vertex : list.Vertices()) box = box.Union({vertex.position, vertex.position});
    return box;
  }

  /// The box round the pixels that the glyphs actually cover. Each glyph's quad has a clear border from the
  /// atlas, which is not ink: this reads the atlas under the quads.
  static Rect Ink() {
    constexpr int kVerticesPerQuad = 6;
    Rect box{Vec2(1e6f), Vec2(-1e6f)};
    const UiDrawList list = Painted();
    for (const auto& batch : list.Batches()) {
      const Bitmap& page = batch.texture->Pixels();
      const Vec2 texels(page.width, page.height);
      for (int first = batch.firstVertex; first < batch.firstVertex + batch.vertexCount;
           first += kVerticesPerQuad) {
        Rect at{Vec2(1e6f), Vec2(-1e6f)};
        Rect uv = at;
        for (int i = first; i < first + kVerticesPerQuad; ++i) {
          const UiVertex& vertex = list.Vertices()[i];
          at = at.Union({vertex.position, vertex.position});
          const Vec2 texel = glm::round(vertex.uv * texels);
          uv = uv.Union({texel, texel});
        }
        // Rows of the atlas go down from its top, and the screen's up from its bottom.
        const Vec2 perTexel = at.Size() / uv.Size();
        for (int y = static_cast<int>(uv.min.y); y < static_cast<int>(uv.max.y); ++y) {
          for (int x = static_cast<int>(uv.min.x); x < static_cast<int>(uv.max.x); ++x) {
            if (page.At(x, y).a == 0) continue;
            const Vec2 corner(at.min.x + (x - uv.min.x) * perTexel.x, at.max.y - (y - uv.min.y) * perTexel.y);
            box = box.Union({corner - Vec2(0, perTexel.y), corner + Vec2(perTexel.x, 0)});
          }
        }
      }
    }
    return box;
  }

  /// An indicator on the canvas, and the main camera at the origin looking along +Z.
  OffscreenIndicator& AddIndicator() {
    auto& indicator = canvas->Object().AddChild("Indicator").Add<OffscreenIndicator>();
    AddMainCamera();
    return indicator;
  }

  static void AddMainCamera() {
    SceneObject& eye = SceneObject::Create("Camera");
    eye.SetTag(Camera::kMainTag);
    eye.Add<Camera>();
  }

  /// An animal to mark, whose mark stands at its feet.
  static IndicatorTarget& AddDeer() {
    auto& target = SceneObject::Create("Deer").Add<IndicatorTarget>();
    target.height = 0;
    return target;
  }
};

TEST_F(PaintTest, TextWrapsAlignsAndNeverLeavesItsRectangle) {
  Text& label = Element(canvas->Object(), "Label", {0, 0}, {200, 120}).Add<Text>();
  const Rect room = label.Object().Get<UiRect>()->OnScreen().Grown(3);
  label.text = "Höhe";
  label.style.align = TextAlign::Right;
  const Rect word = Inked();
  EXPECT_NEAR(word.max.x, 740, 3);
  EXPECT_NEAR(word.Centre().y, 360, 3);

  label.text = "A sentence far too long for one line";
  EXPECT_EQ(Inked().Union(room), room);
  EXPECT_LT(Inked().Size().y, word.Size().y) << "unwrapped, it shrinks";
  label.style.wrap = true;
  EXPECT_EQ(Inked().Union(room), room);
  EXPECT_GT(Inked().Size().y, 2 * word.Size().y);

  label.style.align = TextAlign::Left;
  label.text = "i\tH";
  const float tabbed = Inked().max.x;
  label.text = "WW\tH";
  EXPECT_EQ(Inked().max.x, tabbed);
}

TEST_F(PaintTest, TextTooLongForItsRectangleEvenAtTheSmallestSizeIsCutWithAnEllipsis) {
  constexpr size_t kVerticesPerGlyph = 6;
  Text& label = Element(canvas->Object(), "Label", {0, 0}, {300, 40}).Add<Text>();
  // Not a pixel of ink past the rectangle, at any size or alignment.
  const Rect room = label.Object().Get<UiRect>()->OnScreen();
  const std::string ellipsis = "\xe2\x80\xa6";
  // Sizes a pixel apart, so that at some of them the cut leaves next to no room beside the ellipsis.
  for (float size = 10; size <= 60; ++size) {
    for (const TextAlign align : {TextAlign::Left, TextAlign::Centre}) {
      for (const bool wrap : {false, true}) {
        SCOPED_TRACE(fmt::format("size {}, {}, {}", size, align == TextAlign::Left ? "left" : "centred",
                                 wrap ? "wrapped" : "on one line"));
        label.style.size = size;
        label.style.align = align;
        label.style.wrap = wrap;
        // A megabyte, as a remote value may hold.
        label.text = std::string(1 << 20, 'W');
        const UiDrawList cut = Painted();
        const Rect ink = Ink();
        EXPECT_EQ(ink.Union(room), room);
        EXPECT_GT(ink.Size().x, room.Size().x / 2) << "the line is filled before it is cut";
        const size_t shown = cut.Vertices().size() / kVerticesPerGlyph - 1;
        ASSERT_GT(shown, 10u);
        EXPECT_LT(shown, 200u);
        // The longest start that fits with an ellipsis: set alone, it fits, perhaps at a larger size, and
        // one more letter does not, so that text is cut just as the long one was.
        label.text = std::string(shown, 'W') + ellipsis;
        EXPECT_EQ(Painted().Vertices().size(), cut.Vertices().size());
        label.text = std::string(shown + 1, 'W') + ellipsis;
        const UiDrawList longer = Painted();
        ASSERT_EQ(longer.Vertices().size(), cut.Vertices().size());
        for (size_t i = 0; i < longer.Vertices().size(); ++i) {
          EXPECT_EQ(longer.Vertices()[i].position, cut.Vertices()[i].position) << i;
          EXPECT_EQ(longer.Vertices()[i].uv, cut.Vertices()[i].uv) << i;
        }
      }
    }
  }

  // Lines that the height cannot hold are left out, and the last one shown says so.
  label.style = {.wrap = true};
  std::string words;
  for (int i = 0; i < 200; ++i) words += "Update now. ";
  label.text = words;
  EXPECT_EQ(Ink().Union(room), room);
  EXPECT_LT(Painted().Vertices().size(), words.size() * kVerticesPerGlyph / 4);
}

TEST_F(PaintTest, BrokenTextAndOddScreensStillDrawAGlyphForEachCharacter) {
  constexpr size_t kVerticesPerGlyph = 6;
  Text& label = Element(canvas->Object(), "Label", {0, 0}, {400, 100}).Add<Text>();
  const std::pair<const char*, size_t> cases[] = {{"a\xff"
                                                   "b",
                                                   3},
                                                  {"a\xe2\x82", 2},
                                                  {"\xe2"
                                                   "ab",
                                                   3},
                                                  {"\xc0\x80", 1},
                                                  {"\xf0\x9f\xa6\x8c", 1},
                                                  {"\n\n ", 0}};
  for (const auto& [text, glyphs] : cases) {
    label.text = text;
    EXPECT_EQ(Painted().Vertices().size(), glyphs * kVerticesPerGlyph) << text;
  }

  // Dragging the window's edge asks for more sizes than one page of the atlas holds.
  label.text = "WIDE";
  std::set<std::shared_ptr<const Texture>> pages;
  for (float height = 1; height < 9000; height += 90) {
    Screen::Resize({height * 2, height});
    Frames();
    const UiDrawList list = Painted();
    for (const auto& batch : list.Batches()) pages.insert(batch.texture);
    if (height > 1) {
      ASSERT_EQ(list.Vertices().size(), 4 * kVerticesPerGlyph) << height;
    }
  }
  EXPECT_GT(pages.size(), 1u);
}

TEST_F(PaintTest, DrawsAreSharedOnlyWhereThatKeepsThePicture) {
  const Sprite tile{std::make_shared<Texture>(4, 4)};
  const Sprite icon{std::make_shared<Texture>(4, 4)};
  const auto addButton = [&](float x) {
    SceneObject& object = Element(canvas->Object(), "Tile", {x, 0});
    object.Add<Image>().sprite = tile;
    Element(object, "Icon", {0, 0}, {50, 50}).Add<Image>().sprite = icon;
  };
  for (const float x : {-200, 0, 200}) addButton(x);
  EXPECT_EQ(Painted().Batches().size(), 2u);
  addButton(20);
  EXPECT_EQ(Painted().Batches().size(), 4u) << "this tile must cover an earlier icon";
}

TEST_F(PaintTest, ImagesFillFadeAndFollowTheirCanvasToItsCamera) {
  Image& image = Element(canvas->Object(), "Bar", {0, 0}, {200, 20}).Add<Image>();
  image.fillAmount = 0.25f;
  EXPECT_EQ(Inked(), (Rect{{540, 350}, {590, 370}}));

  image.CrossFadeAlpha(0, 1);
  Run(0.5f);
  EXPECT_NEAR(Painted().Vertices().at(0).color.a, 128, 6);

  Camera& camera = SceneObject::Create("Camera").Add<Camera>();
  canvas->renderMode = RenderMode::Camera;
  canvas->worldCamera = camera;
  EXPECT_TRUE(Painted().Vertices().empty());
  EXPECT_FALSE(Painted(&camera).Vertices().empty());
  Run(0.6f);
  EXPECT_TRUE(Painted(&camera).Vertices().empty()) << "what is clear costs nothing";
}

TEST_F(PaintTest, AButtonSwellsUnderTheMouseSinksWhenPressedAndDullsWhenDead) {
  SceneObject& object = Element(canvas->Object(), "Button", {0, 0}, {200, 100});
  object.Add<Image>();
  Button& button = object.Add<Button>();
  const auto settledWidth = [&] {
    for (int i = 0; i < 20; ++i, Frames()) Painted();
    return Inked().Size().x;
  };
  const auto brightness = [] { return Painted().Vertices().at(0).color.r; };

  EXPECT_EQ(settledWidth(), 200);
  Input::PostMousePosition(kMiddle);
  EXPECT_GT(settledWidth(), 204);
  EXPECT_EQ(brightness(), 255);

  Input::PostKey(Key::MouseLeft, true);
  EXPECT_LT(settledWidth(), 196);
  const int pressed = brightness();
  EXPECT_LT(pressed, 255);

  button.interactable = false;
  EXPECT_EQ(settledWidth(), 200);
  EXPECT_LT(brightness(), pressed);
}

TEST_F(PaintTest, AnOpaqueScreenSparesTheSceneAndTheElementsUnderIt) {
  SceneObject::Create("Camera").Add<Camera>();
  Element(canvas->Object(), "Under").Add<Image>();
  SceneObject& screen = Element(canvas->Object(), "Screen", {0, 0}, Canvas::kDesignSize);
  screen.Add<Image>().hidesAllBelow = true;
  EXPECT_EQ(Rendering::Count().triangles, 2);
  screen.SetActive(false);
  EXPECT_EQ(Rendering::Count().drawCalls, 2) << "the sky and the element";
}

TEST_F(PaintTest, TheIndicatorMarksWhatIsInViewAndPointsToTheRest) {
  auto& indicator = canvas->Object().AddChild("Indicator").Add<OffscreenIndicator>();
  auto& target = AddDeer();
  EXPECT_TRUE(indicator.Marks().empty()) << "no camera yet";
  AddMainCamera();

  const struct {
    Vec3 at;
    bool inView;
    Vec2 position;
  } cases[] = {
      {{0, 0, 50}, true, kMiddle},     {{50, 0, 5}, false, {1220, 360}}, {{-1, 0, -50}, false, {60, 360}},
      {{0, 50, 5}, false, {640, 610}}, {{0, 0, 0}, false, {1220, 360}},
  };
  for (const auto& [at, inView, position] : cases) {
    target.Object().SetPosition(at);
    const auto mark = indicator.Marks().at(0);
    EXPECT_EQ(mark.inView, inView) << at.x << " " << at.z;
    EXPECT_LT(glm::distance(mark.position, position), 0.1f) << at.x << " " << at.z;
    EXPECT_FLOAT_EQ(mark.distance, Length(at));
  }
  target.Object().SetPosition({48, 0, 50});
  EXPECT_TRUE(indicator.Marks().at(0).inView) << "in view, though farther out than the arrows go";
  target.SetEnabled(false);
  EXPECT_TRUE(indicator.Marks().empty());
}

TEST_F(PaintTest, ThroughALensMarksKeepToTheGlassAndPointToTheRestFromItsRim) {
  auto& indicator = AddIndicator();
  indicator.lens = OffscreenIndicator::Lens{kMiddle, 200};
  auto& target = AddDeer();

  // At 50 units ahead a unit is about 12.5 pixels.
  const struct {
    Vec3 at;
    bool inView;
    Vec2 position;
    float angle;
  } cases[] = {
      {{0, 0, 50}, true, kMiddle, 0},         {{10, 0, 50}, true, {764.7f, 360}, 0},
      {{20, 0, 50}, false, {814, 360}, 0},    {{0, 30, 50}, false, {640, 534}, 90},
      {{-1, 0, -50}, false, {466, 360}, 180},
  };
  for (const auto& [at, inView, position, angle] : cases) {
    target.Object().SetPosition(at);
    const auto mark = indicator.Marks().at(0);
    EXPECT_EQ(mark.inView, inView) << at.x << " " << at.y << " " << at.z;
    EXPECT_LT(glm::distance(mark.position, position), 0.5f) << at.x << " " << at.y << " " << at.z;
    if (!inView) {
      EXPECT_NEAR(mark.angle, angle, 0.01f) << at.x << " " << at.y << " " << at.z;
    }
  }

  // A crown puts the marker on the highest of its points on the screen, as long as its part is active.
  SceneObject& antlers = target.Object().AddChild("Antlers");
  SceneObject& hidden = target.Object().AddChild("Other antlers");
  target.crown = {{antlers, {0, 2, 0}}, {antlers, {1, 1, 0}}, {hidden, {0, 6, 0}}};
  hidden.SetActive(false);
  target.Object().SetPosition({0, 0, 50});
  EXPECT_LT(glm::distance(indicator.Marks().at(0).position, Vec2(640, 385)), 0.5f);
}

TEST_F(PaintTest, AHerdAtOneSpotShowsTheNearestMarkAndCountsTheRest) {
  auto& indicator = AddIndicator();
  constexpr int kHerd = 12;
  std::vector<IndicatorTarget*> herd;
  for (int i = 0; i < kHerd; ++i) herd.push_back(&AddDeer());

  // In plain view, through the glass, and behind the player, where they get arrows at the edge or the rim.
  const struct {
    bool lens;
    Vec3 at;
    bool inView;
  } cases[] = {
      {false, {0, 0, 50}, true},
      {true, {0, 0, 50}, true},
      {false, {-5, 0, -50}, false},
      {true, {-5, 0, -50}, false},
  };
  for (const auto& [lens, at, inView] : cases) {
    const std::string where = fmt::format("{} at {} {}", lens ? "through the glass" : "plain", at.x, at.z);
    indicator.lens = lens ? std::optional(OffscreenIndicator::Lens{kMiddle, 200}) : std::nullopt;
    // A little apart, to either side.
    float nearest = INFINITY;
    for (int i = 0; i < kHerd; ++i) {
      const float apart = 0.15f * static_cast<float>(i);
      const Vec3 spot = at + Vec3(i % 2 ? apart : -apart, 0.1f * static_cast<float>(i % 3), apart);
      herd[i]->Object().SetPosition(spot);
      nearest = std::min(nearest, Length(spot));
    }
    const std::vector<OffscreenIndicator::Placed> placed = indicator.Layout();
    ASSERT_EQ(placed.size(), 1u) << where;
    const OffscreenIndicator::Placed& shown = placed.front();
    EXPECT_EQ(shown.mark.inView, inView) << where;
    EXPECT_EQ(shown.LabelText(), fmt::format("{:.0f} m +{}", nearest, kHerd - 1)) << where;
    EXPECT_TRUE(shown.labelRoom.Grown(kTouching).Overlaps(shown.pointerRoom)) << where << ": off its pointer";
    if (lens) {
      EXPECT_LE(glm::distance(shown.label, kMiddle), 200.0f) << where << ": off the glass";
    }
  }
}

TEST_F(PaintTest, MarksThatStandApartKeepTheirOwnLabelsAndNeverTouch) {
  auto& indicator = AddIndicator();
  // Two pairs that touch and one deer on its own; the farther of each pair folds into the nearer.
  const Vec3 herd[] = {{-10, 0, 50}, {-10.4f, 0.3f, 52}, {10, 0, 46}, {10.5f, 0, 47}, {0, 8, 40}};
  for (const Vec3 at : herd) AddDeer().Object().SetPosition(at);
  const std::vector<OffscreenIndicator::Placed> placed = indicator.Layout();
  ASSERT_EQ(placed.size(), 3u);
  std::vector<std::string> labels;
  for (size_t i = 0; i < placed.size(); ++i) {
    labels.push_back(placed[i].LabelText());
    EXPECT_TRUE(placed[i].labelRoom.Grown(kTouching).Overlaps(placed[i].pointerRoom)) << labels.back();
    for (size_t j = 0; j < i; ++j)
      EXPECT_FALSE(placed[i].Collides(placed[j])) << labels[i] << ", " << labels[j];
  }
  EXPECT_THAT(labels, testing::UnorderedElementsAre("51 m +1", "47 m +1", "41 m"));
  // The one on its own is drawn right over its marker, as a single animal's is.
  const auto alone = std::ranges::find(placed, 0, &OffscreenIndicator::Placed::folded);
  ASSERT_NE(alone, placed.end());
  EXPECT_NEAR(alone->label.x, alone->mark.position.x, 0.01f);
  EXPECT_GT(alone->label.y, alone->mark.position.y);
  EXPECT_LT(alone->label.y - alone->mark.position.y, indicator.markSize + 10);
}

}  // namespace
