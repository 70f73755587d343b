/*
 * Builds the table of deer and antelopes, one row per animal, and hands it out as a read-only
 * view. The constants ahead of the table are shared building blocks: body shapes, and marks that
 * colour a stretch of one or more body parts. A row either names such a constant or spells out its
 * own figures in braces, so a change to a constant reaches each row that names it. Rows are filled
 * by position, in the order torso, neck, head, ears, legs, tail, skin colours, marks, tufts and
 * horns. The table is built on the first call and kept from then on.
 */
#include "content/animals/Species.h"

namespace content::animals {
namespace {

using enum Habitat;
using enum Pattern;
using enum Korvel::AnimalName;

// clang-format off
constexpr Torso kDeerTorso{1.06f, .96f, .995f, .575f, .585f, .67f, .145f, .135f};
// Blackbuck and chinkara share this torso together with kGazelleLegs. Against kDeerTorso the
// fourth to sixth figures rise from .575, .585 and .67 to .61, .62 and .71, and the last two of
// the legs rise by .02 each. Tune the two constants as a pair.
constexpr Torso kGazelleTorso{.98f, .97f, 1.01f, .61f, .62f, .71f, .13f, .125f};
constexpr Neck kDeerNeck{.47f, 54, {.088f, .125f}, {.056f, .07f}};
// The axis deer and the swamp deer both use this head, so kEyeRing, which only those two rows
// list, is placed for this shape alone.
constexpr Head kDeerHead{.335f, {.074f, .083f}, {.035f, .038f}, .56f, .042f, 18};
// Serves the axis deer, the swamp deer and the kudu, though the last two bring torsos of their
// own. Check all three after a change.
constexpr Legs kDeerLegs{.135f, .043f, .0205f, .32f, .39f};
constexpr Legs kGazelleLegs{.125f, .037f, .0175f, .34f, .41f};
constexpr Ears kDeerEars{.17f, .042f, 52};

// Colours are written as 0xRRGGBB. SpeciesHerds.cpp has its own kCream and kSoot with other
// values; the unnamed namespaces keep them apart, and joining the two files into one translation
// unit would make them clash.
constexpr uint32_t kCream = 0xf3e9d6, kSoot = 0x231c19;
// Only the axis deer lists this. Its spots end at .66 in the second range and the belly starts at
// .74, which leaves a band of plain skin between them.
constexpr Mark kBelly{kBody, kCream, {0, 1}, {.74f, 1}, .07f};
// The first range ends at .2, just where the axis deer's spots begin. This mark comes after the
// spots in that row, so stretching it to .3 would run it into their first tenth.
constexpr Mark kRump{kBody, kCream, {0, .2f}, {.2f, 1}};
constexpr Mark kChin{kJaw, 0xdccaa8, {.55f, 1}, {0, 1}, .2f};
// An oval is given by the box around it: here the centre is at .51 and .315, and the box measures
// .16 by .19.
constexpr Mark kEyeRing{kHead, 0xe6c898, {.43f, .59f}, {.22f, .41f}, .12f, Oval};
// The blackbuck first colours the whole ear and then lists this mark, so the order matters there.
// Moose and kudu repeat the same two ranges with their own colours and have to be moved by hand if
// these change.
constexpr Mark kInnerEar{kEars, 0xecd6c2, {.1f, .9f}, {0, .27f}};
// Has to follow the other head marks. The blackbuck's pale muzzle covers .76 to 1 at full width,
// which includes all of this patch from .835 to 1; listed the other way round, the nose would
// vanish under it.
constexpr Mark kNose{kHead, kSoot, {.835f, 1}, {0, .62f}, .015f};
// The kudu lists a dark tail tip from .72 after this one, so the tip stays dark on the underside
// too.
constexpr Mark kUnderTail{kTail, kCream, {0, 1}, {.42f, 1}};
// clang-format on

}  // namespace

// The static array is built once, on the first call, and lives until the program ends, so the
// returned span stays valid and callers own nothing. Its length comes from the array, so a new row
// needs no count to be updated. Rows are matched to members by position: leaving out a middle
// value shifts the rest, which is why rows without tufts still write {} before the horns. Grouping
// follows the family member and not the enumerator: CHINKARA_DEER and KUDU_TROPHY_DEER are both
// Family::Antelope.
std::span<const Species> DeerAndAntelopes() {
  // clang-format off
  static const Species kRows[] = {
      {AXIS_DEER, "Axis Deer", Family::Deer, {Alpine, Forest}, 1.6f,
       kDeerTorso, kDeerNeck, kDeerHead, kDeerEars, kDeerLegs, {.24f, {.025f, .04f, .028f}, 62},
       {0xb87640, 0xaa683a, 0xc0854e},
       {{kBody | kNeck, 0x7a4522, {0, 1}, {0, .08f}, .1f},
        {kBody, kCream, {.2f, .95f}, {.08f, .66f}, .02f, Spots, .062f, .42f},
        {kLegs, kCream, {0, .22f}, {0, 1}, .02f, Spots, .062f, .4f},
        {kLegs, 0xd9b080, {.42f, 1}, {0, 1}, .14f}, kBelly, kRump, kUnderTail,
        {kNeck, kCream, {.3f, 1}, {.72f, 1}, .08f}, {kHead, kCream, {0, 1}, {.76f, 1}},
        {kHead, 0x6e4426, {.5f, .86f}, {0, .2f}, .1f}, kChin, kEyeRing, kInnerEar, kNose},
       {}, &kAxisAntlers},

      {SWAMP_DEER, "Swamp Deer", Family::Deer, {Alpine, Forest, Savanna}, 1.8f,
       {1.1f, .955f, .98f, .555f, .565f, .65f, .155f, .14f}, {.45f, 50, {.10f, .145f}, {.062f, .08f}},
       kDeerHead, {.16f, .048f, 56, .4f}, kDeerLegs, {.15f, {.025f, .036f, .026f}, 62},
       {0xac7e4a, 0x9c6c42},
       {{kBody, 0x6f4724, {0, 1}, {0, .1f}, .14f}, {kNeck, 0x7d5430, {.1f, .8f}, {0, 1}, .2f},
        {kBody, 0xe9cf9c, {.3f, .8f}, {.06f, .2f}, .02f, Spots, .07f, .3f},
        {kLegs, 0x8f6434, {.4f, 1}, {0, 1}, .14f}, {kBody, 0xecd8b0, {0, 1}, {.76f, 1}, .1f}, kRump, kUnderTail,
        kChin, kEyeRing, kInnerEar, kNose},
       {{kNeck, {.1f, .7f}, {.75f, 1}, 9, .1f, .05f, {0, -1, -.4f}}}, &kSwampDeerAntlers},

      {CARIBOU_DEER, "Caribou", Family::Deer, {Snow, Alpine}, 1.8f,
       {1.16f, .94f, .965f, .53f, .535f, .61f, .17f, .155f}, {.42f, 34, {.115f, .16f}, {.07f, .09f}},
       {.36f, {.072f, .082f}, {.044f, .046f}, .52f, .026f, 20}, {.11f, .034f, 58, .4f},
       {.145f, .05f, .026f, .3f, .37f}, {.12f, {.028f, .036f, .026f}, 45},
       {0x7d6a58, 0x8f8070},
       {Between(kBody | kLegs, 0x4e3f34, .2f, .68f, .08f), {kBody, 0xcfc5b4, {.45f, .95f}, {.48f, .58f}, .06f},
        {kBody, 0xe9e3d6, {.93f, 1}, {0, 1}, .08f}, {kNeck, 0xe9e3d6}, {kLegs, 0x4e3f34, {.4f, .8f}},
        {kLegs, kCream, {.8f, 1}, {0, 1}, .02f}, {kBody, kCream, {0, 1}, {.85f, 1}}, kRump, {kTail, kCream},
        {kHead, 0x54443a, {.35f, .76f}, {0, .6f}, .12f}, {kHead, 0xd9d2c4, {.76f, 1}}, kChin, kInnerEar,
        {kHead, kSoot, {.87f, 1}, {0, .55f}, .015f}},
       {{kNeck, {0, .72f}, {.78f, 1}, 11, .14f, .06f, {0, -1, -.3f}}}, &kCaribouAntlers},

      {MOOSE, "Moose", Family::Deer, {Snow, Forest, Alpine}, 2.55f,
       {1.0f, .905f, .92f, .535f, .545f, .61f, .155f, .135f}, {.27f, 28, {.10f, .15f}, {.066f, .092f}, .42f},
       {.39f, {.062f, .078f}, {.047f, .058f}, .46f, .006f, 27}, {.135f, .036f, 48},
       {.13f, .046f, .023f, .31f, .38f}, {.06f, {.02f, .024f, .018f}, 55},
       {0x58402e, 0x4a382c},
       {{kBody | kNeck, 0x6a4d34, {0, 1}, {0, .2f}, .2f}, {kBody, 0x2a1e18, {0, 1}, {.7f, 1}, .2f},
        {kLegs, 0xa89882, {.42f, 1}, {0, 1}, .12f}, {kHead, 0x6a5240, {.6f, 1}, {0, 1}, .15f},
        {kEars, 0x9a846c, {.1f, .9f}, {0, .27f}}, {kHead, kSoot, {.8f, .93f}, {.2f, .48f}, .04f, Oval}},
       {{kNeck, {.55f, .8f}, {.9f, 1}, 3, .17f, .06f, {0, -1, 0}}}, &kMooseAntlers},

      {CHINESE_MUNTJAC, "Chinese Muntjac", Family::Deer, {Forest}, 1.15f,
       {1.2f, 1.03f, 1.08f, .52f, .51f, .62f, .185f, .185f}, {.42f, 40, {.10f, .135f}, {.07f, .082f}},
       {.38f, {.086f, .092f}, {.034f, .038f}, .56f, .052f, 18}, {.17f, .052f, 42, .6f},
       {.175f, .05f, .023f, .29f, .36f}, {.24f, {.03f, .046f, .032f}, 50},
       {0x9e5e36, 0x8e5634},
       {{kBody | kNeck, 0x6e3a1e, {0, 1}, {0, .15f}, .2f}, {kLegs, 0x4c3020, {.4f, 1}, {0, 1}, .14f},
        {kBody, 0xe2c49c, {0, 1}, {.8f, 1}, .1f}, {kNeck, kCream, {.5f, 1}, {.78f, 1}, .1f}, kUnderTail,
        {kHead, 0xcf8440, {.2f, .6f}, {0, .5f}, .1f}, {kHead, kSoot, {.3f, .72f}, {.09f, .16f}, .025f},
        kChin, kInnerEar, kNose},
       {}, &kMuntjacAntlers},

      {BLACK_BUCK_DEER, "Blackbuck", Family::Antelope, {Savanna}, 1.5f,
       kGazelleTorso, {.44f, 58, {.08f, .112f}, {.054f, .066f}}, {.315f, {.072f, .081f}, {.035f, .038f}, .54f, .032f, 20},
       {.16f, .034f, 62}, kGazelleLegs, {.15f, {.018f, .024f, .018f}, 60},
       {0x48382f, 0x5e422c},
       {{kBody, 0xfaf5ea, {0, 1}, {.57f, 1}, .015f}, kRump, {kLegs, 0xfaf5ea, {.2f, 1}, {.62f, 1}},
        {kLegs, 0xd9bd92, {.5f, 1}, {0, 1}, .1f}, {kNeck, 0x9a6432, {.2f, 1}, {0, .25f}, .12f}, kUnderTail,
        {kHead, 0xfaf5ea, {.42f, .62f}, {.19f, .44f}, .04f, Oval}, {kHead, 0xfaf5ea, {.76f, 1}, {0, 1}, .02f},
        {kHead, 0xfaf5ea, {0, 1}, {.76f, 1}}, kChin, {kEars, 0xc9a070}, kInnerEar, kNose},
       {}, &kBlackbuckHorns},

      {CHINKARA_DEER, "Chinkara", Family::Antelope, {Savanna}, 1.35f,
       kGazelleTorso, {.46f, 62, {.072f, .1f}, {.05f, .06f}}, {.3f, {.071f, .08f}, {.031f, .035f}, .56f, .04f, 16},
       {.21f, .042f, 40}, kGazelleLegs, {.22f, {.016f, .026f, .024f}, 55},
       {0xcca06a, 0xc0905c},
       {{kBody, 0xa86c3a, {.36f, .88f}, {.52f, .66f}, .04f}, {kBody, 0xfaf5ea, {0, 1}, {.65f, 1}, .02f}, kRump,
        {kHindLegs, 0xfaf5ea, {0, .35f}, {.8f, 1}}, {kNeck, 0xefd9b4, {0, 1}, {.75f, 1}, .12f}, {kTail, kSoot, {.2f, 1}},
        {kHead, 0x9a5a2c, {.3f, .86f}, {0, .14f}}, {kHead, kCream, {.42f, .86f}, {.17f, .3f}, .03f},
        {kHead, 0x54341e, {.52f, .8f}, {.32f, .42f}, .03f}, kChin, kInnerEar, kNose},
       {}, &kGazelleHorns},

      {KUDU_TROPHY_DEER, "Kudu", Family::Antelope, {Savanna}, 2,
       {1.04f, .935f, .96f, .56f, .57f, .65f, .145f, .13f}, {.45f, 52, {.09f, .14f}, {.055f, .072f}},
       {.33f, {.068f, .08f}, {.035f, .039f}, .52f, .03f, 20}, {.18f, .056f, 68, .6f},
       kDeerLegs, {.34f, {.016f, .022f, .032f}, 76},
       {0x94826c, 0x9c7e5e},
       {{kBody, 0xf6f0e2, {.28f, .84f}, {0, .66f}, .04f, Stripes, .085f, .17f}, {kBody, 0xf6f0e2, {.2f, 1}, {0, .025f}, .015f},
        {kNeck, 0x6c5e52, {.1f, 1}, {0, 1}, .15f}, {kNeck, 0xd9cbb0, {0, 1}, {.9f, 1}},
        {kLegs, 0xc49c66, {.36f, 1}, {0, 1}, .1f}, kUnderTail, {kTail, kSoot, {.72f, 1}},
        {kHead, 0x5c4e44, {.4f, .8f}, {0, .5f}, .1f}, {kHead, kCream, {.55f, .6f}, {0, .27f}, .015f},
        {kHead, kCream, {.78f, 1}, {.5f, 1}}, kChin, {kEars, 0xe2b8a4, {.1f, .9f}, {0, .27f}}, kNose},
       {{kNeck, {.05f, .72f}, {.95f, 1}, 8, .12f, .04f, {0, -1, 0}},
        {kNeck, {0, .6f}, {0, .02f}, 6, .08f, .035f, {0, 0, -1}}}, &kKuduHorns},
  };
  // clang-format on
  return kRows;
}

}  // namespace content::animals
