/*
 * Holds the looks of the four habitats as plain data: skies, ground, meadow, trees, undergrowth,
 * skyline and what drifts through the air. One function fills in each land, and the nights share a
 * single recipe. A lookup by habitat builds all four on its first call and then hands out
 * references to them. Nothing here is random, so variety comes from the code that reads these
 * tables.
 */
#include "content/lands/LandStyle.h"

#include "content/lands/Noise.h"

namespace content {
namespace {

/// A snow line that no peak reaches.
constexpr float kNoSnow = 9;

// The lands differ at night only in where the moon stands, the colour of the horizon and whether
// there is an aurora. A change to any other value here alters all four nights. An aurora sky gets
// no clouds, where the others get 9, so none can cover it.
SkyStyle Moonlit(float moonBearing, Color horizon, bool aurora = false) {
  // Named members must keep the order in which their struct declares them, or this does not
  // compile. A member left out takes its default: the day skies name no stars, aurora, pallor or
  // gloom.
  return {.air = {.zenith = Rgb(0x070e2c),
                  .horizon = horizon,
                  .glow = Rgb(0x142434),
                  .towardSun = Skyward(moonBearing, 23),
                  .sunlight = Rgb(0x88a8c8),
                  .skyLight = Rgb(0x304c84),
                  .groundLight = Rgb(0x1c3058),
                  .hazeDistance = 1300,
                  .shadow = Rgb(0x7884b0)},
          .disc = Rgb(0xf2f4e6),
          .discSize = 4,
          .cloudLit = Rgb(0x6078a8),
          .cloudShade = Rgb(0x22345e),
          .clouds = aurora ? 0 : 9,
          .stars = 1100,
          .aurora = aurora,
          .pallor = 0.45f,
          .gloom = 0.48f};
}

// The figures beside the trees add up to 10 here, 7 of them for spruce. The other lands come to
// 10.5, 9.8 and 9.7, so the tables keep no fixed total and one entry can change without the rest.
LandStyle AlpineValley() {
  // Spruce and pine share this list, so a new shade here shows on both.
  const std::vector<Color> needles{Rgb(0x2f7a4c), Rgb(0x3a8a4a), Rgb(0x276c50), Rgb(0x4c9444)};
  // Shared by birch and oak.
  const std::vector<Color> leaves{Rgb(0x7cb83c), Rgb(0x98c444), Rgb(0x5ea63e)};
  // The entries for meadow, trees, undergrowth and skyline go by position and not by name. Two
  // numbers swapped by mistake would still compile, so check them against the struct. Logs get
  // plain white as their only colour, because `MakeLog` colours its own mesh and returns it as
  // plain and not as tinted.
  return {
      .day = {.air = {.zenith = Rgb(0x2272dc),
                      .horizon = Rgb(0xb4d8f4),
                      .glow = Rgb(0x403010),
                      .towardSun = Skyward(-104, 33),
                      .sunlight = Rgb(0xc8b080),
                      .skyLight = Rgb(0x8498bc),
                      .groundLight = Rgb(0x687464),
                      .hazeDistance = 1000,
                      .shadow = Rgb(0x7c98b4)},
              .disc = Rgb(0xfffbe8),
              .discSize = 4,
              .cloudLit = Rgb(0xffffff),
              .cloudShade = Rgb(0xaec4e6),
              .clouds = 22},
      .night = Moonlit(-20, Rgb(0x34609c)),
      .ground = {.deep = Rgb(0x4f9a3c),
                 .lush = Rgb(0x7cb840),
                 .dry = Rgb(0xb0c850),
                 .trail = Rgb(0xc8a870),
                 .shore = Rgb(0xd8cca4),
                 .underWoods = Rgb(0x427c3c),
                 .rock = Rgb(0xb4b0b4),
                 .water = Rgb(0x1c9cc0, 0.42f),
                 .hills = 44,
                 .dusting = Rgb(0x8cac50, 0.35f)},
      .meadow = {1,
                 0.42f,
                 {Rgb(0xa8d450), Rgb(0xcce064), Rgb(0x88c848)},
                 0.5f,
                 {Rgb(0xffffff), Rgb(0xffd838), Rgb(0x9c78f0), Rgb(0xf878a8)}},
      .trees = {{PropKind::Spruce, 7, needles},
                {PropKind::Birch, 1.3f, leaves},
                {PropKind::Oak, 0.8f, leaves},
                {PropKind::Pine, 0.9f, needles}},
      .woodDensity = 0.92f,
      .undergrowth = {{PropKind::Bush, 5, {Rgb(0x4c9a40), Rgb(0x6cac3c)}}, {PropKind::Log, 1, {kWhite}}},
      .dwelling = PropKind::Cabin,
      .skyline = {{PeakShape::Horn, 11, 950, 235, 400, Rgb(0x3c7c48), Rgb(0x8c8c9c), 0.45f, 0.72f},
                  {PeakShape::Horn, 16, 1500, 480, 680, Rgb(0x4c7860), Rgb(0x84879c), 0.16f, 0.46f}},
      .dayDrift = Drift::Seeds,
      .nightDrift = Drift::Fireflies,
  };
}

// Oak and birch have a list each here, unlike in the alpine valley, so the reds and the golds can
// be changed apart. The near range of domes uses `kNoSnow`, while the horns behind it have their
// snow line at 0.66.
LandStyle AutumnForest() {
  // Used for the oaks alone.
  const std::vector<Color> fire{Rgb(0xe8742c), Rgb(0xd04428), Rgb(0xf09c30), Rgb(0xb83c2c), Rgb(0xe8882c)};
  const std::vector<Color> gold{Rgb(0xf8c838), Rgb(0xf0b030), Rgb(0xd8cc48)};
  // Spruce and pine share these, as in the alpine valley, but in duller greens.
  const std::vector<Color> needles{Rgb(0x3c7048), Rgb(0x4c7c44)};
  // The haze distance of 900 is the shortest of the four days, and the near range stands at 950,
  // so both ranges lie beyond it. The hills figure, 50, is the highest of the four.
  return {
      .day = {.air = {.zenith = Rgb(0x3080d8),
                      .horizon = Rgb(0xdcdcdc),
                      .glow = Rgb(0x483008),
                      .towardSun = Skyward(108, 27),
                      .sunlight = Rgb(0xe0b478),
                      .skyLight = Rgb(0xa0a4bc),
                      .groundLight = Rgb(0x80705c),
                      .hazeDistance = 900,
                      .shadow = Rgb(0x8c90b0)},
              .disc = Rgb(0xfff4d0),
              .discSize = 4.5f,
              .cloudLit = Rgb(0xfff4e0),
              .cloudShade = Rgb(0xc0b8cc),
              .clouds = 18},
      .night = Moonlit(19, Rgb(0x485898)),
      .ground = {.deep = Rgb(0x789c3c),
                 .lush = Rgb(0xa8b044),
                 .dry = Rgb(0xdcbc54),
                 .trail = Rgb(0xc49c6c),
                 .shore = Rgb(0xc0a47c),
                 .underWoods = Rgb(0xb46c30),
                 .rock = Rgb(0xa09894),
                 .water = Rgb(0x2078b8, 0.42f),
                 .hills = 50,
                 .dusting = Rgb(0x8c9c40, 0.5f)},
      .meadow = {0.9f,
                 0.44f,
                 {Rgb(0xe0c860), Rgb(0xb8c050), Rgb(0xe8b050)},
                 0.22f,
                 {Rgb(0xe85828), Rgb(0xb068c8), Rgb(0xfff0d0)}},
      .trees = {{PropKind::Oak, 5, fire},
                {PropKind::Birch, 3, gold},
                {PropKind::Spruce, 2, needles},
                {PropKind::Pine, 0.5f, needles}},
      .woodDensity = 0.75f,
      .undergrowth = {{PropKind::Bush, 4, {Rgb(0xc04830), Rgb(0xd88c30), Rgb(0x8c983c)}},
                      {PropKind::Log, 1.5f, {kWhite}}},
      .dwelling = PropKind::Cabin,
      .skyline = {{PeakShape::Dome, 12, 950, 190, 420, Rgb(0x985434), Rgb(0x7c6040), 0.5f, kNoSnow},
                  {PeakShape::Horn, 15, 1600, 430, 720, Rgb(0x7c6458), Rgb(0x686c90), 0.3f, 0.66f}},
      .dayDrift = Drift::Leaves,
      .nightDrift = Drift::Fireflies,
  };
}

// The open land: a wood density of 0.13 where the others have 0.75 to 0.92, and hills of 20 where
// they have 42 to 50. It is also the only one with huts and termite mounds, and it has no logs.
// The mounds get plain white for the same reason as logs do elsewhere: `MakeTermiteMound` brings
// its own colours.
LandStyle Savanna() {
  // Shared by acacia and baobab; dead trees get plain white instead.
  const std::vector<Color> leaves{Rgb(0x6c9434), Rgb(0x809c38), Rgb(0x588838)};
  // The sun stands at a bearing of -29, while the other three lands have it more than 100 degrees
  // to one side. The ground's dusting is clear, where the others give it a colour.
  return {
      .day = {.air = {.zenith = Rgb(0x3474cc),
                      .horizon = Rgb(0xf8c898),
                      .glow = Rgb(0x403410),
                      .towardSun = Skyward(-29, 15),
                      .sunlight = Rgb(0xd8a868),
                      .skyLight = Rgb(0xc4b8c0),
                      .groundLight = Rgb(0xa07c60),
                      .hazeDistance = 1100,
                      .shadow = Rgb(0xa890a4)},
              .disc = kWhite,
              .discSize = 5,
              .cloudLit = Rgb(0xffdcb0),
              .cloudShade = Rgb(0xb88ca0),
              .clouds = 14},
      .night = Moonlit(-20, Rgb(0x605094)),
      .ground = {.deep = Rgb(0x94a04c),
                 .lush = Rgb(0xc4b45c),
                 .dry = Rgb(0xdcc878),
                 .trail = Rgb(0xc09468),
                 .shore = Rgb(0xb88858),
                 .underWoods = Rgb(0xb0a454),
                 .rock = Rgb(0xc0906c),
                 .water = Rgb(0x2c90d0, 0.45f),
                 .hills = 20,
                 .dusting = kClear},
      .meadow =
          {1, 0.5f, {Rgb(0xf8e8a0), Rgb(0xe8d078), Rgb(0xc0c468)}, 0.08f, {Rgb(0xf06030), Rgb(0xfff0d0)}},
      .trees = {{PropKind::Acacia, 8, leaves},
                {PropKind::Baobab, 1.3f, leaves},
                {PropKind::DeadTree, 0.5f, {kWhite}}},
      .woodDensity = 0.13f,
      .undergrowth = {{PropKind::Bush, 4, {Rgb(0x84943c), Rgb(0xa09c48)}},
                      {PropKind::TermiteMound, 1.3f, {kWhite}}},
      .dwelling = PropKind::Hut,
      .skyline = {{PeakShape::Mesa, 8, 950, 115, 230, Rgb(0xc09850), Rgb(0xb86440), 0.25f, kNoSnow},
                  {PeakShape::Volcano, 3, 1900, 470, 950, Rgb(0x80705c), Rgb(0x6868a0), 0.3f, 0.76f}},
      .dayDrift = Drift::Seeds,
      .nightDrift = Drift::Fireflies,
  };
}

// The only land with an aurora, and the only one where the same thing drifts by day and by night.
// Both ranges share their two colours and a snow line of 0.3, lower than any in the other lands.
LandStyle SnowField() {
  // Only the snowy spruces use these.
  const std::vector<Color> needles{Rgb(0x3c7470), Rgb(0x487c70), Rgb(0x38686c)};
  // The meadow ends in a 0 and an empty colour list. In the other lands that figure is above zero
  // and the list is filled, so change the two together.
  return {
      .day = {.air = {.zenith = Rgb(0x3878d0),
                      .horizon = Rgb(0xd8dcf0),
                      .glow = Rgb(0x40200c),
                      .towardSun = Skyward(112, 27),
                      .sunlight = Rgb(0x9c8050),
                      .skyLight = Rgb(0xb0c0e0),
                      .groundLight = Rgb(0x8c9cc0),
                      .hazeDistance = 1100,
                      .shadow = Rgb(0xa4b8e0)},
              .disc = Rgb(0xfff6e4),
              .discSize = 4.5f,
              .cloudLit = Rgb(0xfff2ec),
              .cloudShade = Rgb(0xb4bce0),
              .clouds = 16},
      .night = Moonlit(58, Rgb(0x245884), true),
      .ground = {.deep = Rgb(0xdce8f8),
                 .lush = Rgb(0xecf2fc),
                 .dry = Rgb(0xfafcff),
                 .trail = Rgb(0xc4d4ec),
                 .shore = Rgb(0xd4e8f4),
                 .underWoods = Rgb(0xdce6f4),
                 .rock = Rgb(0x788094),
                 .water = Rgb(0x58acdc, 0.5f),
                 .hills = 42,
                 .dusting = Rgb(0xf4f8ff)},
      .meadow = {0.05f, 0.4f, {Rgb(0xd0b480), Rgb(0xb08c60)}, 0, {}},
      .trees = {{PropKind::SnowySpruce, 9, needles}, {PropKind::DeadTree, 0.7f, {kWhite}}},
      .woodDensity = 0.8f,
      .undergrowth = {{PropKind::Bush, 3, {Rgb(0x4c7468), Rgb(0x8c5c50)}}, {PropKind::Log, 1.5f, {kWhite}}},
      .dwelling = PropKind::Cabin,
      .skyline = {{PeakShape::Horn, 11, 950, 220, 400, Rgb(0xc8d4e8), Rgb(0x687490), 0.2f, 0.3f},
                  {PeakShape::Horn, 16, 1500, 480, 660, Rgb(0xc8d4e8), Rgb(0x687490), 0.1f, 0.3f}},
      .dayDrift = Drift::Snow,
      .nightDrift = Drift::Snow,
  };
}

}  // namespace

// The reference stays good until the program ends, which `Land` relies on: it keeps the reference
// and not a copy.
const LandStyle& StyleOf(Habitat habitat) {
  // The order must match the values of `Habitat`, since the lookup goes by number: 0 gives the
  // alpine valley and 3 the snow field. A new habitat needs its entry at the same place, because
  // the index is not checked.
  static const LandStyle styles[] = {AlpineValley(), AutumnForest(), Savanna(), SnowField()};
  return styles[static_cast<int>(habitat)];
}

}  // namespace content
