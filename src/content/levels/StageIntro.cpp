/*
 * Builds the opening of a level: a preview of the animal, a card with the goals and a start
 * button, and looping sound. The first herd gives the preview its subject, or the first flock if
 * there are no herds, and the briefing shows that same animal's name. Everything hangs from one
 * LevelIntroCutscene, which receives the objects it has to control, and whose night setting must
 * be made before the sounds are chosen.
 */
#include <fmt/core.h>

#include <array>

#include "content/levels/Stage.h"
#include "content/sounds/SettingSwitch.h"
#include "content/ui/Widgets.h"
#include "game/KorvelGameplayKit/Scripts/Level.h"
#include "game/KorvelGameplayKit/Scripts/LevelIntroCutscene.h"
#include "game/KorvelGameplayKit/Scripts/UI/UIManager.h"
#include "platform/audio/AudioSource.h"

namespace content {
namespace {

using Korvel::LevelIntroCutscene;

constexpr Vec2 kCardSize{470, 540};
constexpr float kInnerWidth = kCardSize.x - 2 * theme::kMargin;

// Needs a plan with at least one herd or flock, since front() of an empty list is undefined.
// AddPreview makes the same choice for the model, so the two must change together.
const AnimalTraits& StarOf(const LevelPlan& plan) {
  return plan.herds.empty() ? TraitsOf(plan.flocks.front().species) : TraitsOf(plan.herds.front().species);
}

SceneObject& AddPreview(SceneObject& intro, const Stage& stage, const LevelPlan& plan) {
  SceneObject& view = stage.AddSetPiece(intro, "Animal view");
  const AnimalTraits& star = StarOf(plan);
  const bool flies = plan.herds.empty();
  const Template model =
      flies ? BirdModel(plan.flocks.front().species) : AnimalModel(plan.herds.front().species);
  SceneObject& animal = Instantiate(model, &view);
  // Three-quarters on, looking toward the panel.
  stage.Put(animal, {0, 0}, 122);
  // Replaces the height that Put has just given, so it has to come after it.
  if (flies) animal.SetLocalPosition({0, 2.2f, 0});

  // Distance and offset both scale with this size, so large and small animals sit alike in the
  // picture. A beast 1.2 high and 2 long gives max(1.704, 1.8) = 1.8, hence a distance of 4.14 and
  // an offset of 0.9.
  const float size = std::max(star.height * 1.42f, star.length * (flies ? 1.6f : 0.9f));
  const float middle = flies ? animal.LocalPosition().y : star.height * 0.7f;
  stage.AddCamera(view, {.focus = {0, middle, 0}, .distance = size * 2.3f, .offCentre = size * 0.5f});
  return view;
}

void AddBriefing(LevelIntroCutscene& intro, int index, const LevelPlan& plan, const Korvel::Level& goals) {
  SceneObject& canvas = AddCanvas(intro.Object(), "Level info", kLevelCanvasOrder).Object();
  intro.levelInfoCanvas = canvas;
  SceneObject& screen = AddScreen(canvas, "Briefing", Backdrop::Shade);
  Outlined(AddLabel(screen, std::string(StarOf(plan).displayName), {kTopLeft, {44, -32}, {640, 60}},
                    theme::kTitle, TextAlign::Left));

  // The card's rows are placed by hand, each measured down from its top: the goals end at 114 +
  // 156 = 270, the pills run from 284 to 336 and the hint from 348 to 428. A taller row means
  // moving those below it, and the button needs what is left of the 540.
  SceneObject& card = AddPanel(screen, "Requirements", {kMidRight, {-44, 16}, kCardSize});
  AddLabel(card, fmt::format("LEVEL {}", index + 1), {kTop, {0, -24}, {kInnerWidth, 24}},
           {Font::Bold, 18, theme::kAmber});
  AddLabel(card, std::string(plan.title), {kTop, {0, -50}, {kInnerWidth, 54}}, theme::kTitle);

  SceneObject& well = AddPanel(card, "Goals", {kTop, {0, -114}, {kInnerWidth, 156}}, PanelStyle::Well);
  // Left empty here; the cutscene holds the label and can fill it in.
  intro.levelInfoText = AddLabel(well, "", {kCentre, {0, 0}, {kInnerWidth - 24, 140}}, theme::kStrong);
  intro.levelInfoText->style.lineSpacing = 1.45f;

  // Two pills and the gap between them take up exactly the inner width.
  const Vec2 pillSize{(kInnerWidth - theme::kGap) / 2, 52};
  AddPill(card, "Time limit", {kTopLeft, {theme::kMargin, -284}, pillSize}, Icon::Clock).text =
      Korvel::UIManager::GetFormatedTime(goals.restrictionTime);
  AddPill(card, "Reward", {kTopRight, {-theme::kMargin, -284}, pillSize}, Icon::Coin).text =
      std::to_string(goals.reward);
  AddParagraph(card, plan.hint, {kTop, {0, -348}, {kInnerWidth, 80}}, {Font::Body, 20, theme::kSage});
  AddButton(card, "Start", {kBottom, {0, theme::kMargin}, {kInnerWidth, theme::kButtonSize.y}},
            ButtonStyle::Primary, Calls(intro, &LevelIntroCutscene::CloseAndStartLevel), Icon::Play);
}

void AddSound(LevelIntroCutscene& intro, const LevelPlan& plan) {
  const bool waves = plan.kind == HuntKind::Waves;
  intro.gameplayAudioMixer = std::make_shared<AudioMixer>();
  // Returns the new object so that the caller can add to it, as is done for the music, which alone
  // gets a settings switch.
  const auto addLoop = [&](std::string name, Sound sound) -> SceneObject& {
    auto& source = intro.Object().AddChild(std::move(name)).Add<AudioSource>();
    source.clip = ClipOf(sound);
    source.loop = true;
    source.priority = 0;
    source.mixer = intro.gameplayAudioMixer;
    source.mixerParameter =
        waves ? LevelIntroCutscene::killxAnimalsMixerParam : LevelIntroCutscene::gameplayNormalMixerParam;
    // The music is listed with the ambience, so that it too makes way for the level's last fanfare.
    intro.allAudioSources.push_back(source);
    return source.Object();
  };
  // Indexed by the habitat's numeric value, so the order must match that enumeration and each
  // habitat needs an entry. At night the table is passed over.
  constexpr std::array kAmbience{Sound::AlpineAmbience, Sound::ForestAmbience, Sound::SavannaAmbience,
                                 Sound::SnowAmbience};
  addLoop("Music", waves ? Sound::KillXMusic : Sound::LevelMusic)
      .Add<SettingSwitch>(SettingSwitch::Setting::Music);
  addLoop("Ambience",
          intro.isNightMode ? Sound::NightAmbience : kAmbience[static_cast<size_t>(plan.habitat)]);
}

}  // namespace

void AddIntro(const Stage& stage, int index, const LevelPlan& plan, const Korvel::Level& goals) {
  auto& intro = SceneObject::Create("Intro").Add<LevelIntroCutscene>();
  intro.isNightMode = plan.time == TimeOfDay::Night;
  AddSound(intro, plan);
  intro.animalViewObj = AddPreview(intro.Object(), stage, plan);
  AddBriefing(intro, index, plan, goals);
}

}  // namespace content
