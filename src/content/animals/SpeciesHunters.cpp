/*
 * Builds the table of bears, cats and dogs and returns a view of it. The bears and the wolves
 * share most of their shapes through constants, while each cat and the fox spell out their own.
 * Coats are layered: broad shading first, then patterns such as stripes and spots, then small
 * details of the face. Two helpers make the tufts that several rows have in common, and they run
 * while the table is being built on the first call. None of these animals has horns, so rows that
 * go on to give an eye colour pass nullptr in that place.
 */
#include "content/animals/Species.h"

namespace content::animals {
namespace {

using enum Habitat;
using enum Pattern;
using enum Korvel::AnimalName;

// clang-format off
constexpr Torso kHumpedBearTorso{1.28f, .895f, .92f, .35f, .32f, .41f, .28f, .275f};
// Only the black bear uses this one. The brown bear has the humped torso, and the spirit bear and
// the sun bear carry their own figures, so this is not a common base for the bears.
constexpr Torso kBearTorso{1.3f, 1.04f, 1.03f, .39f, .35f, .44f, .27f, .28f};
// The fifth figure may be left out, as the black bear and the sun bear do; it then takes the
// default of Neck.
constexpr Neck kBearNeck{.33f, 4, {.215f, .245f}, {.17f, .18f}, .45f};
constexpr Head kBearHead{.47f, {.19f, .18f}, {.072f, .074f}, .62f, .145f, 12};
// The fourth figure is 1 for the bears, the tiger and the cheetah, and -1 for the brown wolf, the
// wild cat and the fox. The white wolf lies between them at -.7.
constexpr Ears kBearEars{.14f, .064f, 30, 1};
// Shared by the brown, spirit and black bears, whose torsos all differ, so a change has to suit
// all three. Every row in this table gives the sixth figure, which the hoofed animals leave at its
// default.
constexpr Legs kBearLegs{.24f, .125f, .086f, .2f, .2f, .11f};
constexpr Tail kBearTail{.11f, {.04f, .045f, .035f}, 55};

// Both wolves use this torso with the same head, legs and tail. The white wolf differs in shape
// only by its neck, its ears and a size of 1.5 against 1.45.
constexpr Torso kWolfTorso{1.14f, .965f, .96f, .51f, .555f, .65f, .165f, .14f};
constexpr Neck kWolfNeck{.34f, 30, {.145f, .185f}, {.112f, .128f}};
constexpr Head kWolfHead{.41f, {.125f, .12f}, {.047f, .05f}, .57f, .092f, 9};
constexpr Ears kWolfEars{.18f, .056f, 16, -1};
constexpr Legs kWolfLegs{.15f, .06f, .035f, .22f, .3f, .05f};
// The optional fourth figure is set here and by the cats and the fox, from 12 for the wolves up to
// 105 for the tiger. The bears leave it out.
constexpr Tail kWolfTail{.62f, {.038f, .082f, .062f}, 58, 12};

// Plain 0xRRGGBB numbers, used for marks and eyes alike, so the compiler will not notice if one
// lands in the wrong place. kAmber is the eye colour of the tiger and the brown wolf.
constexpr uint32_t kSnow = 0xf7f2e6, kSoot = 0x1f1a18, kAmber = 0xe2a82a;
// The ranges go past 0 and 1 on purpose. They put the centre of the oval at 1.03 and 0, just
// beyond the end of the head, so that its wide middle covers the tip. Cut off at 1, the oval would
// be centred on .93 and narrow to a point at the tip. It has to come after muzzle marks such as
// the brown bear's, which covers .62 to 1. The cats draw their own noses instead.
constexpr Mark kNose{kHead, 0x171312, {.86f, 1.2f}, {-1.1f, 1.1f}, .015f, Oval};
// Listed by all the cats and dogs and by none of the bears. Its box is only .12 by .08, centred on
// .59 and .24, so it must move along if the eyes are placed elsewhere.
constexpr Mark kEyeShadow{kHead, 0x3a2c24, {.53f, .65f}, {.2f, .28f}, .1f, Oval};
// clang-format on

std::vector<Tufts> BearShag() {
  // Tufts for the neck and the back of the head, used by the brown, spirit and black bears. The
  // sun bear passes {} and stays smooth.
  return {{kNeck, {.15f, .7f}, {.6f, 1}, 7, .16f, .1f, {0, -.4f, -1}},
          {kHead, {.2f, .34f}, {.42f, .8f}, 4, .13f, .08f, {0, -.3f, -1}}};
}

// Returned by value, so each wolf's row gets a list of its own and no row depends on the other.
std::vector<Tufts> WolfRuff() {
  // The neck tufts start at .05 in the second range, where BearShag starts at .6, so the ruff
  // reaches nearly all the way round. Those on the tail stop at .8, the point where the brown
  // wolf's dark tip begins.
  return {{kNeck, {.1f, .7f}, {.05f, 1}, 12, .15f, .075f, {0, -.5f, -1}},
          {kHead, {.2f, .38f}, {.42f, .75f}, 4, .13f, .06f, {.3f, -.4f, -1}},
          {kTail, {.35f, .8f}, {.2f, 1}, 4, .12f, .05f, {0, -1, -.7f}}};
}

}  // namespace

// The table is filled on the first call; later calls return a view of the same rows, and a
// simultaneous first call waits until they are complete. Should an allocation throw on the way,
// the table counts as not built and the next call starts afresh. One row ties a mark to its skin:
// the sun bear's crescent is an orange oval partly covered by a second oval in 0x38343a, its only
// skin colour. The orange shows from -.05 to .18 and round the edge. Another skin colour would
// make the covering oval visible.
std::span<const Species> BearsCatsAndDogs() {
  // clang-format off
  static const Species kRows[] = {
      {BROWN_BEAR, "Brown Bear", Family::Bear, {Alpine, Forest}, 2,
       kHumpedBearTorso, kBearNeck, kBearHead, kBearEars, kBearLegs, kBearTail,
       {0x7a5030, 0x66442c, 0x8c6238},
       {{kBody | kNeck, 0xb48c58, {0, 1}, {0, .35f}, .25f, Mottle, .04f, .85f},
        Between(kBody | kLegs, 0x3e2a1c, -1, .38f, .2f), {kHead, 0xb08c60, {.62f, 1}, {0, 1}, .08f}, {kJaw, 0xa07e56},
        {kEars, 0x3e2a1c, {.1f, .8f}, {0, .25f}},  kNose},
       BearShag(), nullptr, kDarkEye, true},

      {BEAR_RARE, "Spirit Bear", Family::Bear, {Snow}, 2.1f,
       {1.42f, .97f, 1, .39f, .36f, .44f, .265f, .275f}, {.39f, 6, {.2f, .235f}, {.152f, .165f}, .42f},
       {.47f, {.168f, .16f}, {.072f, .074f}, .6f, .11f, 13}, {.125f, .052f, 36, 1}, kBearLegs, kBearTail,
       {0xf0e6cc, 0xe9d8b0},
       {{kBody | kNeck, 0xd9b878, {0, 1}, {0, .3f}, .25f, Mottle, .05f, .7f},
        Between(kBody | kLegs, 0xc9b48c, -1, .3f, .2f), {kHead, 0xcdb690, {.66f, 1}, {0, 1}, .08f},
        {kEars, 0x9a8468, {.1f, .8f}, {0, .25f}},  kNose},
       BearShag(), nullptr, kDarkEye, true},

      {BLACK_BEAR, "Black Bear", Family::Bear, {Forest, Alpine, Snow}, 1.7f,
       kBearTorso, {.35f, 12, {.205f, .24f}, {.16f, .17f}}, {.47f, {.175f, .168f}, {.068f, .07f}, .6f, .125f, 14},
       {.165f, .068f, 30, 1}, kBearLegs, kBearTail,
       {0x403e46, 0x4e4038},
       {{kBody | kNeck | kHead, 0x686674, {0, 1}, {0, .3f}, .25f, Mottle, .05f, .7f},
        {kHead, 0xb48e62, {.62f, 1}, {0, 1}, .05f}, {kJaw, 0xa07e56}, {kEars, 0x5a4a44, {.1f, .8f}, {0, .25f}}, kNose},
       BearShag(), nullptr, 0x8a5420, true},

      {SUN_BEAR, "Sun Bear", Family::Bear, {Forest, Savanna}, 1.4f,
       {1.3f, 1, 1, .45f, .42f, .5f, .23f, .23f}, {.38f, 28, {.175f, .21f}, {.135f, .15f}},
       {.42f, {.172f, .165f}, {.072f, .07f}, .64f, .13f, 12}, {.1f, .042f, 55, 1}, {.21f, .1f, .066f, .21f, .22f, .12f},
       {.07f, {.03f, .034f, .026f}, 55},
       {0x38343a},
       {{kBody | kNeck, 0x46444c, {0, 1}, {0, .25f}, .25f}, {kNeck, 0xf0a83c, {-.05f, .5f}, {.52f, 1.48f}, .03f, Oval},
        {kNeck, 0x38343a, {.18f, .7f}, {.72f, 1.28f}, .03f, Oval}, {kHead, 0xc4a47c, {.57f, 1}, {0, 1}, .06f},
        {kJaw, 0xd2ac78},  kNose},
       {}, nullptr, kDarkEye, true, true},

      {BENGAL_TIGER, "Bengal Tiger", Family::Cat, {Forest, Savanna}, 1.65f,
       {1.55f, .95f, .975f, .455f, .47f, .56f, .21f, .185f}, {.31f, 16, {.17f, .205f}, {.142f, .155f}},
       {.42f, {.172f, .16f}, {.084f, .076f}, .68f, .1f, 12}, {.135f, .058f, 30, 1},
       {.2f, .09f, .056f, .2f, .29f, .07f}, {1, {.04f, .036f, .036f}, 62, 105},
       {0xdc8834, 0xd07a30},
       {{kBody | kNeck, 0xc4621c, {0, 1}, {0, .12f}, .15f}, {kBody | kNeck, kSnow, {0, 1}, {.7f, 1}, .09f},
        {kLegs, kSnow, {.26f, 1}, {.7f, 1}, .12f}, {kLegs, 0xf2d8ac, {.8f, 1}, {0, 1}, .1f}, {kTail, kSnow, {.5f, 1}, {0, 1}, .35f},
        {kHead, kSnow, {.15f, 1}, {.52f, 1}, .07f}, {kHead, kSnow, {.7f, 1}, {.24f, 1}}, {kJaw, kSnow},
        {kHead, kSnow, {.44f, .55f}, {.1f, .3f}, .08f, Oval},
        {kBody | kNeck, kSoot, {0, 1}, {0, .9f}, .03f, Stripes, .105f, .28f},
        {kLegs, kSoot, {0, .7f}, {0, 1}, .03f, Stripes, .1f, .28f}, {kTail, kSoot, {0, 1}, {0, 1}, .03f, Stripes, .12f, .45f},
        {kHead, kSoot, {.1f, .5f}, {0, .85f}, .02f, Stripes, .05f, .34f}, {kTail, kSoot, {.88f, 1}, {0, 1}, .02f},
        {kEars, kSoot, {.3f, 1}, {.36f, 1}}, {kEars, kSnow, {.1f, .85f}, {0, .26f}}, kEyeShadow,
        {kHead, kSoot, {.86f, 1}, {.94f, 1}, .02f},
        {kHead, kSoot, {.85f, 1}, {0, .3f}, .012f}, {kHead, 0x9a5c54, {.85f, .96f}, {0, .2f}, .015f}},
       {{kHead, {.24f, .42f}, {.48f, .85f}, 6, .11f, .065f, {.4f, -.6f, -.7f}}}, nullptr, kAmber, true},

      {CHEETAH, "Cheetah", Family::Cat, {Savanna}, 1.45f,
       {1.34f, .94f, .98f, .56f, .62f, .73f, .135f, .115f}, {.35f, 30, {.095f, .13f}, {.074f, .085f}},
       {.29f, {.112f, .11f}, {.052f, .048f}, .7f, .08f, 10}, {.095f, .04f, 42, 1},
       {.145f, .052f, .03f, .22f, .33f, .045f}, {.9f, {.028f, .028f, .036f}, 62, 95},
       {0xe0b266, 0xd6a458},
       {{kBody | kNeck, kSnow, {0, 1}, {.74f, 1}, .12f}, {kHead, kSnow, {.3f, 1}, {.58f, 1}, .08f}, {kJaw, kSnow},
        {kHead, kSnow, {.72f, 1}, {.3f, 1}}, {kBody | kNeck, kSoot, {0, 1}, {0, .85f}, .02f, Spots, .058f, .52f},
        {kLegs, kSoot, {0, .75f}, {0, 1}, .02f, Spots, .05f, .46f}, {kHead, kSoot, {0, .46f}, {0, .6f}, .02f, Spots, .032f, .4f},
        {kTail, kSoot, {0, .55f}, {0, 1}, .02f, Spots, .05f, .55f}, {kTail, kSoot, {.55f, .9f}, {0, 1}, .02f, Stripes, .08f, .55f},
        {kTail, kSnow, {.88f, 1}, {0, 1}, .02f}, {kHead, kSoot, {.56f, .67f}, {.17f, .25f}, .015f},
        {kHead, kSoot, {.64f, .69f}, {.2f, .8f}, .012f}, {kEars, kSoot, {0, .6f}, {.4f, 1}}, kEyeShadow,
        {kHead, kSoot, {.86f, 1}, {0, .32f}, .012f}},
       {}, nullptr, 0xd98a22, true},

      {WILD_CAT, "Wild Cat", Family::Cat, {Forest, Alpine, Savanna}, 1.05f,
       {1.42f, 1, 1.04f, .51f, .51f, .6f, .18f, .175f}, {.33f, 36, {.145f, .175f}, {.12f, .13f}},
       {.33f, {.17f, .15f}, {.06f, .048f}, .78f, .145f, 8}, {.21f, .074f, 22, -1},
       {.2f, .076f, .046f, .2f, .31f, .05f}, {.85f, {.045f, .064f, .068f}, 40, 70},
       {0xa2907a},
       {{kBody | kNeck, 0xe6d8bc, {0, 1}, {.74f, 1}, .12f}, {kHead, kSnow, {.68f, 1}, {.28f, 1}}, {kJaw, kSnow},
        {kBody | kNeck, 0x4a3e34, {0, 1}, {0, .7f}, .08f, Stripes, .11f, .32f}, {kBody, 0x332a24, {0, 1}, {0, .04f}, .03f},
        {kLegs, 0x4a3e34, {0, .7f}, {0, 1}, .03f, Stripes, .09f, .3f},
        {kHead, 0x4a3e34, {.1f, .5f}, {.04f, .1f}, .02f}, {kHead, 0x4a3e34, {.2f, .52f}, {.4f, .46f}, .02f},
        {kTail, kSoot, {.3f, 1}, {0, 1}, .02f, Stripes, .13f, .5f}, {kTail, kSoot, {.82f, 1}, {0, 1}, .02f},
        {kEars, 0xe6c4b0, {.1f, .85f}, {0, .26f}}, kEyeShadow, {kHead, 0xc07468, {.86f, 1}, {0, .26f}, .012f}},
       {{kHead, {.26f, .44f}, {.48f, .75f}, 4, .1f, .045f, {.6f, -.4f, -.6f}}}, nullptr, 0xb4c44a, true, true},

      {BROWN_WOLF, "Brown Wolf", Family::Dog, {Forest, Alpine}, 1.45f,
       kWolfTorso, kWolfNeck, kWolfHead, kWolfEars, kWolfLegs, kWolfTail,
       {0x96724c, 0x84705c},
       {{kBody | kNeck | kTail, 0x3e322a, {0, 1}, {0, .24f}, .18f},
        {kBody | kNeck, 0xb8a488, {0, 1}, {0, .5f}, .1f, Mottle, .03f, .45f},
        {kBody | kNeck, 0xe6d6b8, {0, 1}, {.7f, 1}, .12f}, {kLegs, 0xc9a878, {.3f, 1}, {0, 1}, .15f},
        {kHead, 0x5a4838, {.1f, .62f}, {0, .16f}, .1f}, {kHead, 0xeee2c8, {.2f, 1}, {.48f, 1}, .08f}, {kJaw, 0xeee2c8},
        {kTail, kSoot, {.8f, 1}, {0, 1}, .08f}, {kEars, 0xdcc8a8, {.1f, .8f}, {0, .25f}}, kEyeShadow, kNose},
       WolfRuff(), nullptr, kAmber, true},

      {WHITE_WOLF, "White Wolf", Family::Dog, {Snow}, 1.5f,
       kWolfTorso, {.34f, 28, {.155f, .195f}, {.118f, .134f}}, kWolfHead, {.165f, .056f, 18, -.7f}, kWolfLegs, kWolfTail,
       {0xf0eee8, 0xe6dfd0},
       {{kBody | kNeck | kTail, 0x969ca8, {0, 1}, {0, .3f}, .2f, Mottle, .035f, .9f},
        {kHead, 0xc4c6cc, {.1f, .7f}, {0, .14f}, .1f}, {kEars, 0xb09c98, {.1f, .8f}, {0, .25f}}, kEyeShadow, kNose},
       WolfRuff(), nullptr, 0xe6c04a, true},

      {GRAY_FOX, "Gray Fox", Family::Dog, {Forest, Snow, Savanna}, 1.05f,
       {1.36f, .985f, 1, .54f, .56f, .65f, .165f, .15f}, {.38f, 36, {.125f, .16f}, {.1f, .112f}},
       {.44f, {.142f, .128f}, {.037f, .04f}, .57f, .115f, 10}, {.25f, .076f, 20, -1},
       {.16f, .054f, .03f, .22f, .31f, .045f}, {.98f, {.04f, .115f, .085f}, 36, 25},
       {0x8e9096, 0x9a948c},
       {{kBody | kNeck | kTail, 0x4c4c54, {0, 1}, {0, .45f}, .15f, Mottle, .03f, .7f},
        {kBody, 0xb87440, {0, 1}, {.6f, 1}, .07f}, {kNeck, 0xb87440, {0, 1}, {.52f, 1}, .14f},
        {kBody | kNeck, kSnow, {0, 1}, {.8f, 1}, .06f}, {kLegs, 0xb87440, {.24f, 1}, {0, 1}, .08f},
        {kTail, 0xb87038, {0, 1}, {.7f, 1}, .1f}, {kTail, kSoot, {0, 1}, {0, .12f}}, {kTail, kSoot, {.82f, 1}},
        {kHead, kSnow, {.25f, 1}, {.54f, 1}}, {kHead, 0x3a3434, {.58f, .76f}, {.28f, .6f}, .08f, Oval}, {kJaw, kSnow},
        {kEars, 0xb87440}, {kEars, 0xf0dcc4, {.1f, .8f}, {0, .25f}}, kEyeShadow, kNose},
       {{kHead, {.22f, .4f}, {.45f, .72f}, 4, .13f, .045f, {.5f, -.3f, -.8f}}}, nullptr, 0xc9822a},
  };
  // clang-format on
  return kRows;
}

}  // namespace content::animals
