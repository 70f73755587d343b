/*
 * Builds trees and bushes from limbs, leaf clumps and conifer skirts, with a TreeShop made for one
 * detail. The four values given to Choose run from near to speck: coarser models mostly have fewer
 * parts, and larger ones to keep the outline full. Limbs too thin for the detail are dropped
 * inside Limb, so some calls here add nothing. The caller's generator supplies the variation, so
 * adding or moving a random call changes the shapes that follow.
 */
#include "content/lands/PropModels.h"
#include "content/lands/TreeShop.h"

namespace content {
namespace {

constexpr Color kDarkBark = Rgb(0x70523c);
/// Trunks start this far underground, so that none floats on a slope.
constexpr Vec3 kRoot{0, -1, 0};
/// Boughs that follow each other by this angle never line up.
constexpr float kGoldenAngle = 137.5f;

PropModel MakeConifer(Detail detail, Rng& rng, float snow) {
  constexpr float kLowest = 2.2f;
  constexpr float kTop = 18;
  TreeShop shop(detail, rng, kDarkBark);
  // Its radius of 0.49 is just under Limb's limit of 0.5 for a speck, so a speck conifer has no
  // trunk and its lowest skirt starts at height 0.
  shop.Limb({kRoot, kUp * 6.0f}, 0.49f, 0.3f);
  const int tiers = shop.Choose(8, 5, 4, 2);
  const float width = rng.Range(3.5f, 4.3f);
  for (int tier = 0; tier < tiers; ++tier) {
    // The extra 0.35 leaves the last tier some height: with 8 tiers it starts at 7 / 8.35, about
    // 15.5 of 18.
    const float up = static_cast<float>(tier) / (tiers + 0.35f);
    const float base = Lerp(detail == Detail::Speck ? 0 : kLowest, kTop, up);
    // Tiers overlap, or the trunk would show between them: with 8, each is about 3.75 tall but
    // starts only 1.9 above the last. Lower tiers stop 1 short of the top, which the last one
    // reaches.
    const float tip = tier + 1 == tiers ? kTop : std::min(base + (kTop - kLowest) * 1.9f / tiers, kTop - 1);
    shop.Skirt(base, tip, width * (1 - up * 0.92f), shop.Choose(7, 5, 4, 3), snow);
  }
  return shop.Finish();
}

}  // namespace

PropModel MakeSpruce(Detail detail, Rng& rng) { return MakeConifer(detail, rng, 0); }

PropModel MakeSnowySpruce(Detail detail, Rng& rng) {
  return MakeConifer(detail, rng, detail == Detail::Speck ? 0.65f : 0.84f);
}

PropModel MakePine(Detail detail, Rng& rng) {
  TreeShop shop(detail, rng, Rgb(0x9a6040));
  const Vec3 top = shop.Around(rng.Range(0.0f, 360.0f), 0.9f, 17);
  // A radius of exactly 0.5 still passes Limb's limit, so this trunk is kept even as a speck.
  shop.Limb({kRoot, {0.15f, 6, 0}, top}, 0.5f, 0.16f);
  shop.Clump(top - kUp * shop.Choose(0.0f, 0.0f, 1.0f, 3.0f),
             shop.Choose<Vec3>({2.4f, 1.5f, 2.4f}, {2.6f, 1.6f, 2.6f}, {3, 2, 3}, {3.5f, 4, 3.5f}));
  const int boughs = shop.Choose(5, 3, 1, 0);
  for (int i = 0; i < boughs; ++i) {
    // The half centres each bough in its share of the height: five of them stand at about 11, 12,
    // 13, 14 and 15.
    const float height = Lerp(10.5f, 15.5f, (i + 0.5f) / boughs);
    const Vec3 end = shop.Around(i * kGoldenAngle, 2.3f, height);
    // Scaling the top finds a point on the straight line up to it, here 2 below the bough's end,
    // so the bough rises outward.
    shop.Limb({top * ((height - 2) / top.y), end}, 0.17f, 0.08f);
    shop.Clump(end, {2.4f, 1.05f, 2.4f});
  }
  return shop.Finish();
}

PropModel MakeOak(Detail detail, Rng& rng) {
  TreeShop shop(detail, rng, kDarkBark);
  const Vec3 fork = shop.Around(rng.Range(0.0f, 360.0f), 0.3f, 4.2f);
  shop.Limb({kRoot, fork, kUp * 9.0f}, 0.78f, 0.25f);
  // As the side clumps go, the crown grows and sinks to cover the space they filled.
  shop.Clump(kUp * shop.Choose(10.6f, 10.2f, 9.2f, 7.0f), Vec3(shop.Choose(3.4f, 3.7f, 4.4f, 5.6f)));
  const int boughs = shop.Choose(7, 4, 1, 0);
  for (int i = 0; i < boughs; ++i) {
    // Higher boughs reach less far, which rounds the crown.
    const Vec3 end = shop.Around(i * kGoldenAngle, 3.5f - 0.1f * i, 6.4f + 3.0f * i / boughs);
    const float size = rng.Range(2.0f, 2.6f) * shop.Choose(1.0f, 1.15f, 1.2f, 1.0f);
    // Only the first four clumps get a bough, and from Far on Limb drops those too, as 0.26 is
    // under 0.27.
    if (i < 4) shop.Limb({fork - kUp, end}, 0.26f, 0.12f);
    shop.Clump(end, {size, size * 0.8f, size});
  }
  return shop.Finish();
}

PropModel MakeBirch(Detail detail, Rng& rng) {
  TreeShop shop(detail, rng, Rgb(0xeee8dc));
  const Vec3 top = shop.Around(rng.Range(0.0f, 360.0f), 0.6f, 12);
  if (detail == Detail::Near) {
    // Short lengths of dark bark between the long white ones.
    Vec3 from = kRoot;
    // Even bands are long and white, odd ones short and dark. Each starts where the last ended,
    // until one passes a height of 8.
    for (int band = 0; from.y < 8; ++band) {
      const float height = from.y + (band % 2 ? 0.14f : rng.Range(0.8f, 1.7f));
      const Vec3 to = top * (height / top.y);
      shop.wood.color = band % 2 ? Rgb(0x55504c) : Rgb(0xeee8dc);
      // Both radii come from the height alone, so neighbouring lengths meet at the same thickness.
      shop.Limb({from, to}, 0.3f - 0.014f * from.y, 0.3f - 0.014f * to.y);
      from = to;
    }
  } else {
    shop.Limb({kRoot, top}, 0.32f, 0.12f);
  }
  shop.Clump(top - kUp * shop.Choose(0.5f, 1.0f, 2.5f, 4.5f),
             shop.Choose<Vec3>({2, 3.3f, 2}, {2.2f, 3.6f, 2.2f}, {3, 5, 3}, {3.6f, 6.5f, 3.6f}));
  const int clumps = shop.Choose(4, 3, 0, 0);
  for (int i = 0; i < clumps; ++i)
    shop.Clump(shop.Around(i * kGoldenAngle, 1.6f, 6.6f + 3.4f * i / clumps), {1.7f, 2.1f, 1.7f});
  return shop.Finish();
}

PropModel MakeAcacia(Detail detail, Rng& rng) {
  TreeShop shop(detail, rng, Rgb(0x664630));
  const float lean = rng.Range(0.0f, 360.0f);
  const Vec3 fork = shop.Around(lean, 0.3f, 3.4f);
  // A speck has no boughs to carry the crown, so its trunk runs up to 9, into the flat clump
  // around 10.
  shop.Limb({kRoot, detail == Detail::Speck ? kUp * 9.0f : fork}, 0.55f, 0.38f);
  const int boughs = shop.Choose(5, 4, 2, 0);
  for (int i = 0; i < boughs; ++i) {
    // Boughs are spread evenly from the lean, so two of them at Far stand on opposite sides under
    // the wide crown.
    const float bearing = lean + 360.0f * i / boughs;
    const Vec3 end = shop.Around(bearing, shop.Choose(4.4f, 4.2f, 3.0f, 0.0f), 8.7f);
    shop.Limb({fork - kUp * 0.3f, shop.Around(bearing + 20, 1.7f, 6), end}, 0.3f, 0.1f);
    shop.Clump(end + kUp * 0.3f, Vec3(3.5f, 0.85f, 3.5f) * shop.Choose(1.0f, 1.0f, 1.25f, 1.0f));
  }
  // At Far the two enlarged bough clumps make up the crown alone.
  if (detail != Detail::Far)
    shop.Clump(kUp * 10.0f, detail == Detail::Speck ? Vec3(7, 1.3f, 7) : Vec3(4.2f, 1, 4.2f));
  return shop.Finish();
}

PropModel MakeBaobab(Detail detail, Rng& rng) {
  TreeShop shop(detail, rng, Rgb(0xa07a5c));
  // Pairs of radius and height, from below the ground to a closed tip where the radius is 0.
  shop.wood.Lathe({{2.3f, -1}, {1.9f, 1.5f}, {1.8f, 5}, {1.25f, 9}, {0, 10.4f}}, shop.Choose(9, 7, 5, 4));
  const int boughs = shop.Choose(7, 5, 3, 1);
  for (int i = 0; i < boughs; ++i) {
    const float bearing = i * kGoldenAngle;
    // A lone bough goes straight up, so that its one wide clump sits over the trunk.
    const Vec3 end = shop.Around(bearing, boughs > 1 ? 4.6f - 0.35f * i : 0, 12.2f + 0.35f * i);
    shop.Limb({kUp * 8.4f, shop.Around(bearing - 15, 2.6f, 10.4f), end}, 0.62f, 0.12f);
    shop.Clump(end, Vec3(2.2f, 0.8f, 2.2f) * shop.Choose(1.0f, 1.15f, 1.4f, 2.4f));
  }
  return shop.Finish();
}

PropModel MakeDeadTree(Detail detail, Rng& rng) {
  TreeShop shop(detail, rng, Rgb(0x77685c));
  const Vec3 top = shop.Around(rng.Range(0.0f, 360.0f), 0.7f, 10);
  shop.Limb({kRoot, {0.1f, 4, 0.1f}, top}, 0.5f, 0.04f);
  // The count is the same at each detail, and Limb does the thinning. Middle loses only the last
  // bough, 0.165 thick against a limit of 0.17, and the twigs; Far keeps just the trunk.
  for (int i = 0; i < 6; ++i) {
    const float height = 3 + 0.9f * i;
    const float bearing = i * kGoldenAngle;
    // Kept in a variable because Around is random: a second call would part the twig from its
    // bough.
    const Vec3 elbow = shop.Around(bearing, 1.8f - 0.15f * i, height + 0.9f);
    shop.Limb({top * (height / top.y), elbow, shop.Around(bearing + 15, 2.7f - 0.25f * i, height + 2.8f)},
              0.2f - 0.007f * i, 0.02f);
    shop.Limb({elbow, shop.Around(bearing - 25, 3.2f - 0.3f * i, height + 1.4f)}, 0.08f, 0.01f);
  }
  return shop.Finish();
}

PropModel MakeBush(Detail detail, Rng& rng) {
  TreeShop shop(detail, rng, kDarkBark);
  shop.Clump(kUp * 0.65f, {1.15f, 1.05f, 1.15f});
  // At 160 degrees apart, the two side clumps sit nearly opposite each other. Far and speck bushes
  // are a single clump.
  for (int i = 0; i < shop.Choose(2, 2, 0, 0); ++i)
    shop.Clump(shop.Around(i * 160.0f, 1, 0.35f), Vec3(rng.Range(0.65f, 0.85f)));
  return shop.Finish();
}

}  // namespace content
