/*
 * Builds the table of goats, cattle, the boar and the capybara, and returns a view of it. The
 * shared shapes and marks come first, and the rows then mix them with figures of their own. Within
 * a row the marks are ordered from broad to fine, since a later mark is meant to lie over an
 * earlier one. Tufts follow the marks and are placed on a body part by two ranges in the same way,
 * with a direction added. The horns are held by address, so the objects pointed to must outlive
 * the table.
 */
#include "content/animals/Species.h"

namespace content::animals {
namespace {

using enum Habitat;
using enum Pattern;
using enum Korvel::AnimalName;

// clang-format off
constexpr Torso kGoatTorso{1.1f, .97f, .99f, .52f, .52f, .61f, .175f, .155f};
// Shared by the blue sheep and the Kashmiri goat. The chamois has a slimmer head of its own, so a
// change here does not reach it although it is in the same family.
constexpr Head kGoatHead{.35f, {.084f, .096f}, {.042f, .047f}, .54f, .034f, 28};
// The blue sheep stands on these legs with its own torso, whose fourth figure is the same .52 as
// in kGoatTorso. The chamois raises that figure to .56 and the fourth legs figure from .28 to .3,
// so adjust torso and legs together. The sixth figure is left to its default, as in the other
// hoofed rows; the capybara sets it.
constexpr Legs kGoatLegs{.145f, .052f, .027f, .28f, .35f};

// In this table kCream colours the blue sheep alone, while kSoot also darkens tails and noses in
// several other rows.
constexpr uint32_t kCream = 0xf3ecdc, kSoot = 0x231e1b;
// Listed last by the blue sheep and the chamois. The chamois needs that order: its pale face mark
// runs from .22 to the very end of the head and would otherwise cover this patch. The Kashmiri
// goat has a nearly equal patch in its own colour, starting at .86.
constexpr Mark kNose{kHead, kSoot, {.85f, 1}, {0, .6f}, .015f};
// Direction for hair that falls under its own weight, used by all three tufts of the Kashmiri goat
// and by the bison's neck, jaw and foreleg tufts. The -.15 tilts it about 8.5 degrees from
// straight down. The vector is not of unit length (about 1.01), and neither are most directions
// written out in the rows.
constexpr Vec3 kHanging{0, -1, -.15f};
// clang-format on

}  // namespace

std::span<const Species> GoatsCattleAndSwine() {
  // clang-format off
  static const Species kRows[] = {
      {BLUE_SHEEP, "Blue Sheep", Family::Goat, {Alpine, Snow}, 1.45f,
       {1.14f, .975f, 1, .52f, .515f, .6f, .19f, .17f}, {.38f, 46, {.115f, .15f}, {.072f, .088f}}, kGoatHead,
       {.12f, .03f, 78}, kGoatLegs, {.16f, {.025f, .032f, .022f}, 58},
       {0x8490a0, 0x8e8e90},
       {{kBody, 0x3a3634, {.38f, 1}, {.62f, 1}, .035f}, {kBody, kCream, {0, .9f}, {.7f, 1}, .02f},
        {kBody, kCream, {0, .2f}, {.2f, 1}}, {kLegs, kCream, {.3f, 1}, {.5f, 1}}, {kLegs, 0x3a3634, {.26f, 1}, {0, .26f}, .07f},
         {kNeck, 0x34302e, {0, .75f}, {.72f, 1}, .1f},
        {kHead, 0x44403e, {.4f, .82f}, {0, .24f}, .08f}, {kJaw, 0xd6d0c2}, {kTail, kSoot, {.4f, 1}},
        {kEars, kCream, {.1f, .9f}, {0, .27f}}, kNose},
       {}, &kBharalHorns},

      {KASHMIRI_GOAT, "Kashmiri Goat", Family::Goat, {Alpine, Snow}, 1.45f,
       kGoatTorso, {.4f, 52, {.105f, .145f}, {.066f, .082f}}, kGoatHead, {.16f, .036f, 104}, kGoatLegs,
       {.15f, {.026f, .036f, .026f}, -35},
       {0xece4d2, 0xd9c6a4},
       {{kBody | kNeck | kLegs, 0xb9a686, {0, 1}, {0, 1}, .05f, Mottle, .05f, .5f},
        {kLegs, 0xa8957a, {.5f, 1}, {0, 1}, .15f}, {kEars, 0xc9a894, {.1f, .9f}, {0, .27f}},
        {kHead, 0x6e5650, {.86f, 1}, {0, .6f}, .02f}},
       {{kBody, {.3f, 1}, {.6f, .7f}, 16, .19f, .085f, kHanging}, {kNeck, {0, .65f}, {.6f, 1}, 8, .17f, .07f, kHanging},
        {kJaw, {.4f, .65f}, {.9f, 1}, 2, .17f, .026f, kHanging}}, &kGoatHorns, 0xc9a040},

      {CHAMOIS_GOAT, "Chamois", Family::Goat, {Alpine, Snow}, 1.4f,
       {1.04f, .975f, 1.01f, .56f, .565f, .65f, .155f, .145f}, {.42f, 56, {.092f, .125f}, {.06f, .074f}},
       {.32f, {.078f, .087f}, {.035f, .039f}, .55f, .04f, 20}, {.17f, .032f, 38}, {.14f, .047f, .024f, .3f, .38f},
       {.11f, {.022f, .03f, .022f}, 45},
       {0x8a6240, 0x5e4836},
       {{kBody | kNeck, 0x2c221c, {0, 1}, {0, .07f}}, Between(kBody | kLegs, 0x33271f, -1, .62f, .1f),
        {kBody, 0xdcc8a0, {0, .85f}, {.82f, 1}}, {kBody, 0xdcc8a0, {0, .18f}, {.25f, 1}}, {kTail, kSoot},
        {kHead, 0xf2e4c4, {.22f, 1}}, {kJaw, 0xf2e4c4}, {kNeck, 0xf2e4c4, {.55f, 1}, {.7f, 1}, .1f},
        {kHead, 0x2c221c, {.2f, .86f}, {.23f, .46f}, .03f}, {kEars, 0xe2d0b0, {.1f, .9f}, {0, .27f}}, kNose},
       {}, &kChamoisHorns},

      {BISON, "Bison", Family::Cattle, {Alpine, Snow}, 2.5f,
       {1.14f, .87f, .8f, .32f, .37f, .46f, .215f, .15f}, {.24f, -6, {.16f, .26f}, {.11f, .15f}, .52f},
       {.35f, {.118f, .138f}, {.064f, .064f}, .56f, .055f, 52}, {.075f, .026f, 88, .5f},
       {.14f, .062f, .03f, .19f, .27f}, {.34f, {.014f, .012f, .028f}, 78},
       {0x644630, 0x584030},
       {{kBody, 0x8c6234, {.62f, 1}, {0, .62f}, .06f}, {kForelegs, 0x8c6234, {0, .15f}},
        {kNeck, 0x6e4a2a}, {kNeck, 0x3f2d22, {.4f, 1}, {0, 1}, .2f}, {kNeck, 0x3f2d22, {0, 1}, {.6f, 1}, .15f},
        {kHead | kJaw | kEars, 0x3f2d22}, {kForelegs, 0x3f2d22, {.18f, 1}}, {kHindLegs, 0x3f2d22, {.4f, 1}, {0, 1}, .12f},
        {kBody | kNeck, 0x3e2a1c, {.6f, 1}, {0, 1}, .05f, Mottle, .035f, .45f}, {kTail, kSoot, {.7f, 1}},
        {kHead, 0x151212, {.82f, 1}, {0, .7f}, .02f}},
       {{kNeck, {0, .7f}, {.7f, 1}, 8, .14f, .08f, kHanging}, {kJaw, {.2f, .65f}, {.85f, 1}, 3, .14f, .06f, kHanging},
        {kHead, {.2f, .45f}, {0, .22f}, 6, .08f, .065f, {0, .2f, 1}},
        {kForelegs, {.22f, .38f}, {.1f, 1}, 5, .12f, .065f, kHanging},
        {kBody, {.66f, .7f}, {.04f, .66f}, 8, .13f, .09f, {0, -.4f, -1}}}, &kBisonHorns},

      {BUFFALO, "Buffalo", Family::Cattle, {Savanna}, 2.2f,
       {1.34f, .945f, .96f, .41f, .4f, .5f, .245f, .215f}, {.33f, 12, {.16f, .23f}, {.105f, .135f}, .42f},
       {.43f, {.118f, .13f}, {.074f, .07f}, .52f, .036f, 36}, {.17f, .046f, 112, .3f},
       {.18f, .072f, .037f, .23f, .3f}, {.56f, {.018f, .014f, .036f}, 82},
       {0x524b4a, 0x5a4e46},
       {{kBody | kNeck, 0x766c62, {0, 1}, {0, .25f}, .2f},
        {kBody | kLegs, 0x7a6a56, {0, 1}, {0, 1}, .2f, Mottle, .08f, .55f, {-1, .55f}}, {kTail, kSoot, {.7f, 1}},
        {kEars, 0x7a625a, {.1f, .9f}, {0, .27f}},  {kHead, 0x171515, {.8f, 1}, {0, .75f}, .02f}},
       {}, &kBuffaloHorns},

      {BOAR, "Boar", Family::Boar, {Forest, Savanna, Alpine}, 1.4f,
       {1.28f, .955f, .88f, .35f, .36f, .45f, .235f, .19f}, {.24f, -2, {.19f, .28f}, {.15f, .21f}, .46f},
       {.58f, {.145f, .19f}, {.058f, .058f}, .52f, .135f, 24}, {.2f, .062f, 30, -.4f},
       {.18f, .07f, .033f, .2f, .27f}, {.34f, {.016f, .012f, .028f}, 70},
       {0x6e5a4a, 0x7e5e40, 0x5e5650},
       {{kBody | kNeck | kLegs, 0x96826c, {0, 1}, {0, 1}, .05f, Mottle, .03f, .5f},
        {kBody | kNeck, 0x2a221e, {0, 1}, {0, .1f}, .1f}, {kLegs, 0x2a221e, {.3f, 1}, {0, 1}, .12f},
        {kHead, 0xa89882, {.3f, .66f}, {.42f, .9f}, .12f, Oval}, {kHead, 0x33292a, {.66f, 1}, {0, 1}, .08f},
        {kEars | kTail, 0x2e2622}, {kHead, 0xa87a74, {.88f, 1}, {0, 1}, .01f},
        {kHead, kSoot, {.9f, .96f}, {.35f, .65f}, .03f, Oval}},
       {{kBody, {.45f, 1}, {0, .03f}, 10, .15f, .06f, {0, .35f, -1}}, {kNeck, {0, .75f}, {0, .03f}, 4, .17f, .06f, {0, .5f, -1}},
        {kHead, {.2f, .4f}, {.5f, .8f}, 4, .12f, .05f, {0, -.3f, -1}}}, &kBoarTusks, kDarkEye, true},

      {.name = CAPYBARA, .displayName = "Capybara", .family = Family::Small, .homes = {Forest, Savanna}, .size = 1.15f,
       .torso = {1.4f, 1.08f, 1.06f, .36f, .3f, .38f, .31f, .31f}, .neck = {.3f, 26, {.2f, .25f}, {.145f, .175f}},
       .head = {.58f, {.15f, .18f}, {.105f, .14f}, .5f, .025f, 12}, .ears = {.11f, .046f, 28, 1},
       .legs = {.25f, .085f, .046f, .2f, .22f, .06f}, .tail = {.04f, {.02f, .02f, .02f}, 60},
       .skins = {0xa06e40},
       .marks = {{kBody | kNeck | kLegs | kHead, 0x6e4626, {0, 1}, {0, 1}, .05f, Mottle, .03f, .5f},
                 {kBody | kNeck, 0xc09860, {0, 1}, {.72f, 1}, .2f}, {kLegs, 0x44322a, {.45f, 1}, {0, 1}, .15f},
                 {kEars, 0x44322a}, {kHead, 0x54423a, {.76f, 1}, {0, 1}, .08f},
                 {kHead, kSoot, {.84f, .93f}, {.12f, .3f}, .04f, Oval}},
       .leavesCorpse = true},
  };
  // clang-format on
  return kRows;
}

}  // namespace content::animals
