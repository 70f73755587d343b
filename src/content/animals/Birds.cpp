/*
 * Makes the flying birds from a table of proportions, colours and markings. CreatureOf looks up a
 * row and has Build fill in a creature on first request: bones first, then the plumage shells made
 * around them, then the mesh, skin, hit zones and motions, which draw on the bones or the shells.
 * Shapes are worked out in units of half the wingspan, and creature.size carries the real scale.
 * The creatures are kept for the life of the program, and their motion functions refer back to
 * them and to the table.
 */
#include "content/animals/Birds.h"

#include "game/KorvelGameplayKit/Scripts/Names.h"

namespace content::animals {
namespace {

using enum Habitat;

// The row is picked by the enum's value, so the rows must stay in the order of Bird. The table is
// static, which lets callers keep the reference.
const BirdSpecies& RowOf(Bird bird) {
  // clang-format off
  static const BirdSpecies kBirds[kBirdCount] = {
      {"Eagle", {Alpine, Savanna, Snow}, 3.6f, {.52f, .105f}, {.10f, .062f}, .06f, {.075f, .035f}, 0xf2b632,
       {.26f, .15f}, .36f, .75f, 0, 1.5f, 0x4c3323, 0x654630, 0x33231a,
       {{kNeck | kHead | kTail, 0xf6f2e8}, {kNeck, 0x4c3323, {0, .2f}}}},
      {"Mallard", {Alpine, Forest}, 3, {.62f, .135f}, {.20f, .048f}, .07f, {.12f, .01f}, 0xe6c23a,
       {.16f, .07f}, .33f, .35f, 0, 3, 0xc4bfb4, 0x8c7e6c, 0x4a5a94,
       {{kBody, 0x7c6a56, {0, 1}, {0, .25f}}, {kBody, 0x6b3624, {.74f, 1}}, {kBody, 0x1e2022, {0, .16f}},
        {kNeck, 0x6b3624}, {kNeck, 0xffffff, {.35f, 1}, {0, 1}, .02f}, {kNeck, 0x17694a, {.48f, 1}, {0, 1}, .02f},
        {kHead, 0x17694a}, {kTail, 0xece8e0}}},
      {"Goose", {Alpine, Forest, Snow}, 3.3f, {.56f, .12f}, {.32f, .04f}, .052f, {.085f, .005f}, 0x24211f,
       {.16f, .08f}, .31f, .4f, 0, 2.1f, 0x9a8872, 0x7d6a55, 0x40362e,
       {{kBody, 0xe2d9c8, {0, 1}, {.55f, 1}, .15f}, {kBody, 0xffffff, {0, .24f}}, {kNeck, 0x1f1d1c, {.2f, 1}},
        {kHead | kTail, 0x1f1d1c}, {kHead, 0xffffff, {.2f, .52f}, {.4f, 1}, .03f}}},
      {"Raven", {Alpine, Forest, Savanna, Snow}, 3, {.5f, .10f}, {.09f, .06f}, .066f, {.115f, .015f}, 0x34343a,
       {.33f, .11f}, .35f, .7f, 0, 2.3f, 0x272935, 0x343a54, 0x1e1f28,
       {{kBody | kNeck, 0x3a4160, {0, 1}, {0, .3f}, .2f}}},
      {"Pheasant", {Forest, Savanna}, 2.8f, {.64f, .15f}, {.16f, .055f}, .066f, {.06f, .02f}, 0xe8dcae,
       {.8f, .025f}, .42f, .7f, 0, 3.2f, 0xb85a22, 0xb49468, 0x7a5c3c,
       {{kBody, 0x3a2014, {0, 1}, {0, 1}, .05f, Pattern::Spots, .06f, .42f}, {kTail, 0xc19a56},
        {kTail, 0x3a2416, {0, 1}, {0, 1}, .05f, Pattern::Stripes, .07f, .35f},
        {kNeck, 0xffffff, {.3f, 1}, {0, 1}, .02f}, {kNeck, 0x14524e, {.5f, 1}, {0, 1}, .02f}, {kHead, 0x14524e},
        {kHead, 0xd9261c, {.42f, .85f}, {.25f, .7f}, .03f, Pattern::Oval}}},
      {"Stork", {Savanna, Forest}, 3.6f, {.48f, .095f}, {.33f, .033f}, .043f, {.2f, .01f}, 0xe2482a,
       {.15f, .09f}, .33f, .8f, .5f, 1.4f, 0xf5f2ea, 0xf5f2ea, 0x232226, {}},
  };
  // clang-format on
  return kBirds[static_cast<int>(bird)];
}

/// The height of the body's axis above the bird's origin, and how far out the wing bends.
constexpr float kAxis = 0.16f, kWrist = 0.46f;

// Joints are given in the bird's own space, not relative to their parents. The order must match
// the bone constants used as indices, with the right wing's bones before the left's.
std::vector<Bone> BonesOf(const BirdSpecies& bird) {
  const float half = bird.body.x / 2;
  std::vector<Bone> bones{{Korvel::kRootBoneName, -1, {0, kAxis, 0}},
                          {"Chest_M", kRootBone, {0, kAxis, 0}},
                          {"Neck_M", kChestBone, {0, kAxis + 0.015f, half}},
                          {"Head_M", kNeckBone, {0, kAxis + 0.04f, half + bird.neck.x}},
                          {"Tail_M", kRootBone, {0, kAxis + 0.015f, -half}}};
  for (const int side : {1, -1}) {
    const std::string suffix = side > 0 ? "_R" : "_L";
    const float y = kAxis + bird.body.y * 0.5f;
    bones.push_back({"Wing" + suffix, kChestBone, {side * bird.body.y * 0.6f, y, half * 0.6f}});
    // The parent is the wing bone just added, as the size is read before this push: on the right
    // the size is 6 and the parent 5, on the left 8 and 7.
    bones.push_back(
        {"WingTip" + suffix, static_cast<int>(bones.size()) - 1, {side * kWrist, y, half * 0.6f + 0.07f}});
  }
  return bones;
}

std::vector<Shell> ShapePlumage(const BirdSpecies& bird, const std::vector<Bone>& bones) {
  const auto shell = [](Part part, const std::vector<Section>& sections) {
    const bool backward = part == kTail;
    // The tail's sections run from front to back, so across and axis are both turned round for it.
    return Shell(part, MeshBuilder::RingsOf(sections, {.outline = Circle(10),
                                                       .across = backward ? -kRight : kRight,
                                                       .axis = backward ? -kForward : kForward}));
  };
  const auto cut = [](Vec3 center, Vec2 radius, int bone) {
    return Section{center, radius, {}, Binding{bone}};
  };
  const Vec3 middle = bones[kRootBone].joint, neck = bones[kNeckBone].joint, head = bones[kHeadBone].joint,
             tail = bones[kTailBone].joint;
  const Vec2 girth(bird.body.y), skull(bird.head * 0.9f, bird.head);
  // Body and tail both begin at this section, and body and neck share the collar below, so the
  // shells join without a gap. Altering one for a single shell would open a seam.
  const Section rump = cut(tail, girth * Vec2(0.45f, 0.3f), kRootBone);
  // The collar is 30% of the way from the neck's radius to the body's: 0.05 and 0.13 give 0.074.
  const Section collar = cut(neck, Lerp(Vec2(bird.neck.y), girth, 0.3f), kChestBone);
  const auto onHead = [&](float z, float share) {
    // Distances along the head count in head radii from its joint; a share of 0 closes the ring to
    // a point.
    return cut(head + kForward * (z * bird.head), skull * share, kHeadBone);
  };
  const auto onTail = [&](float share, float width) {
    // Thickness shrinks evenly to nothing at the tip while the width is set separately, so the
    // tail ends in a flat edge and not a point.
    return cut(tail - kForward * (bird.tail.x * share), {width, bird.body.y * 0.2f * (1 - share)}, kTailBone);
  };
  return {shell(kBody, {rump, cut(Lerp(tail, middle, 0.45f), girth * 0.78f, kRootBone),
                        cut(middle, girth, kRootBone),
                        cut(Lerp(middle, neck, 0.55f), girth * 0.95f, kChestBone), collar}),
          shell(kNeck, {collar, cut(Lerp(neck, head, 0.45f), Vec2(bird.neck.y), kNeckBone),
                        cut(head, Vec2(bird.neck.y * 0.9f), kHeadBone)}),
          shell(kHead, {onHead(-1.1f, 0), onHead(-0.6f, 0.85f), onHead(0.2f, 1), onHead(0.95f, 0.78f),
                        onHead(1.5f, 0.42f)}),
          shell(kTail, {rump, onTail(0.45f, (girth.x * 0.55f + bird.tail.y) / 2), onTail(0.86f, bird.tail.y),
                        onTail(1, bird.tail.y * 0.45f)})};
}

/// An arm with a row of feathers that swing outward toward its tip.
void AddWing(MeshBuilder& builder, const BirdSpecies& bird, const std::vector<Bone>& bones, int side) {
  // The side only chooses which bones the wing follows.
  const int inner = kWingBone + (side < 0 ? kBonesPerWing : 0), outer = inner + 1;
  // Both wings are shaped from the right wing's joints, because this runs inside Mirrored, where
  // the geometry is given for one side.
  const Vec3 shoulder = bones[kWingBone].joint, wrist = bones[kWingTipBone].joint;
  const Vec3 hand{0.76f, wrist.y, wrist.z - 0.05f};
  const auto cut = [&](Vec3 edge, float share, float thickness, Binding binding) {
    const float reach = bird.chord * share;
    // The centre lies 0.9 of the reach behind the given edge, so the wing's front stays near the
    // line from shoulder to hand however deep the chord is.
    return Section{edge - kForward * (reach * 0.9f), {reach, thickness}, Rgb(bird.coverts), binding};
  };
  // The first cut is at 0.3 of the shoulder's distance, inside the body, and the last has no size,
  // so neither end needs a cap.
  builder.Loft({cut(shoulder * Vec3(0.3f, 1, 1), 0.32f, 0.035f, {kChestBone}),
                cut(Lerp(shoulder, wrist, 0.4f), 0.31f, 0.026f, {inner}),
                cut(wrist, 0.28f, 0.02f, {inner, outer, 0.5f}), cut(hand, 0.14f, 0.012f, {outer}),
                cut(hand + Vec3(0.08f, 0, -0.04f), 0, 0, {outer})},
               {.outline = Circle(6), .across = kForward, .axis = kRight, .capped = false});

  constexpr int kFeathersPerBone = 7;
  // The first seven feathers sit on the arm and follow the inner bone, the next seven sit on the
  // hand and follow the outer one.
  for (int i = 0; i < 2 * kFeathersPerBone; ++i) {
    const bool primary = i >= kFeathersPerBone;
    // Takes the middle of each feather's slot, from 0.5 / 7 = 0.07 to 6.5 / 7 = 0.93, so that none
    // sits right on a joint.
    const float t = (i % kFeathersPerBone + 0.5f) / kFeathersPerBone;
    // Each feather lies slightly higher than the one before, as overlapping sheets in the same
    // plane would flicker.
    const Vec3 root =
        (primary ? Lerp(wrist, hand, t) : Lerp(shoulder, wrist, t)) + Vec3(0, 0.0006f * i, -0.04f);
    // Feathers on the arm turn little, from about 3 to -5 degrees. On the hand the square of t
    // opens the fan faster toward the tip, from about -8 to -68.
    const Quat fan = AngleAxis(primary ? -8 - 70 * t * t : 4 - 10 * t, kUp);
    // A tipShare of 1 leaves the hand's feathers at full length; a lower one shortens them, the
    // most where Wave(t / 2) peaks. With 0.4 and a peak of 1 the factor is 1 - 0.6 * 0.35 = 0.79.
    const float length =
        primary ? Lerp(bird.chord * 0.95f, 0.29f, t) * (1 - (1 - bird.tipShare) * 0.35f * Wave(t / 2))
                : bird.chord * (0.85f + 0.1f * t);
    const auto at = [&](float across, float share) { return root + fan * Vec3(across, 0, -length * share); };
    // A higher tipShare also makes the hand's feathers slimmer near the end: 0.8 gives 0.024, 0.4
    // gives 0.036.
    const float width = 0.04f, tip = primary ? width * (1.2f - bird.tipShare * 0.75f) : width * 0.9f;
    builder.bones = {primary ? outer : inner};
    // Every other feather is a little lighter, so that neighbours can be told apart.
    builder.color = Shade(Rgb(bird.quills), i % 2 ? 1 : 1.14f);
    builder.Sheet({at(-width, 0), at(width, 0), at(tip, 0.88f), at(0, 1), at(-tip, 0.88f)});
  }
}

std::shared_ptr<const Mesh> BuildBird(const BirdSpecies& bird, const std::vector<Bone>& bones,
                                      const std::vector<Shell>& plumage) {
  MeshBuilder builder;
  // The shells get a nearly white colour here because the plumage's own colours come from
  // PaintCoat in Build.
  builder.color = Shade(kWhite, 0.97f);
  builder.variation = 0.03f;
  for (const Shell& shell : plumage) builder.Surface(shell.Rings());

  const Vec3 head = bones[kHeadBone].joint, gape = head + kForward * (bird.head * 1.4f);
  builder.bones = {kHeadBone};
  builder.color = Rgb(bird.beakColor);
  // The beak begins at 1.4 head radii, just behind the head's last ring at 1.5, so its uncapped
  // back is tucked into the head.
  builder.Loft({{gape, Vec2(bird.head * 0.48f)},
                {gape + kForward * (bird.beak.x * 0.7f), Vec2(0.3f, 0.24f) * bird.head},
                {gape + Vec3(0, -bird.beak.y, bird.beak.x), Vec2(0)}},
               {.outline = Circle(6), .capped = false});
  builder.Mirrored([&](int side) {
    // A length of 0 means no legs are drawn. Otherwise they trail backward from the hip, as in
    // flight, and do not hang down.
    if (bird.legs > 0) {
      const Vec3 hip{0.03f, kAxis - bird.body.y * 0.5f, -bird.body.x * 0.25f};
      builder.bones = {kRootBone};
      builder.Tube({hip, hip + Vec3(0, -0.03f, -bird.legs / 2), hip + Vec3(0, -0.02f, -bird.legs)}, 0.012f,
                   0.007f, 4);
    }
    builder.bones = {kHeadBone};
    builder.color = Rgb(0x120d0b);
    builder.Blob(head + Vec3(0.68f, 0.3f, 0.7f) * bird.head, Vec3(bird.head * 0.19f), 0);
    AddWing(builder, bird, bones, side);
  });
  // The rest poses go into the mesh data before Build and use the same bones that the vertices
  // were bound to.
  builder.Data().restPoses = Placed(bones, RestOf(bones));
  return builder.Build();
}

/// A bird is a small, quick mark, so its zones are generous: the flanks take in most of the wings' beat.
std::vector<HitZone> FitZones(const BirdSpecies& bird, const std::vector<Bone>& bones) {
  using enum Korvel::AnimalColliderType;
  const Vec3 middle = bones[kRootBone].joint, neck = bones[kNeckBone].joint, head = bones[kHeadBone].joint;
  // Body and head are padded by fixed amounts, which matter more the slimmer the bird is.
  const float girth = bird.body.y + 0.06f, skull = bird.head + 0.05f;
  std::vector<HitZone> zones{
      {BODY_FRONT,
       kNeckBone,
       {Lerp(neck, head, 0.3f)},
       BoxShape{{girth * 1.5f, girth * 1.5f, bird.neck.x * 0.8f}}},
      {HEADSHOT, kHeadBone, {head + kUp * (skull * 0.6f)}, SphereShape{skull * 0.6f}},
      {LUNGSSHOT, kChestBone, {middle + Vec3(0, -0.02f, bird.body.x * 0.25f)}, SphereShape{girth}},
      {LEGS,
       kRootBone,
       {middle - Vec3(0, girth * 0.7f, bird.body.x * 0.3f + bird.legs / 2)},
       BoxShape{{girth, girth * 0.7f, girth + bird.legs}}},
      {TAIL,
       kTailBone,
       {bones[kTailBone].joint - kForward * (bird.tail.x / 2)},
       BoxShape{{girth * 2, girth, bird.tail.x}}}};
  for (const int side : {1, -1}) {
    constexpr float kReach = 0.8f;
    // Each box reaches from the midline to 0.8 on its own side, most of the way to the wing tip,
    // and is bound to the root bone so that it does not beat with the wing.
    zones.push_back({side > 0 ? BODY_RIGHT : BODY_LEFT,
                     kRootBone,
                     {middle + Vec3(side * kReach / 2, 0.07f, 0)},
                     BoxShape{{kReach, girth * 2 + 0.1f, bird.body.x}}});
    // The two head spheres are shifted apart by 0.02 each way, so that the one on the shooter's
    // side is struck first.
    zones.push_back({side > 0 ? HEAD_RIGHT : HEAD_LEFT,
                     kHeadBone,
                     {head + Vec3(side * 0.02f, 0, bird.head / 2)},
                     SphereShape{skull}});
  }
  return zones;
}

void Build(const BirdSpecies& bird, Creature& creature) {
  constexpr float kCruise = 4, kDash = 6;
  // The model's wings reach out by roughly 1, so half the span is its scale: a span of 3 gives a
  // size of 1.5 and, with the axis at 0.16, a height of 0.48.
  creature.size = bird.span / 2;
  const float length = (bird.body.x + bird.neck.x + bird.beak.x + bird.tail.x) * creature.size;
  creature.traits = {bird.displayName,          Family::Bird, false,   bird.homes,
                     2 * kAxis * creature.size, length,       kCruise, kDash};
  creature.bones = BonesOf(bird);
  // The shells are held by a shared pointer, which is handed on to PaintCoat, while the mesh only
  // reads them here.
  const auto plumage = std::make_shared<const std::vector<Shell>>(ShapePlumage(bird, creature.bones));
  creature.body = BuildBird(bird, creature.bones, *plumage);
  creature.skins = {PaintCoat(plumage, bird.plumage, bird.marks)};
  creature.zones = FitZones(bird, creature.bones);
  // Both references are kept by the function and used long after this call, so the row and the
  // creature must never move or be destroyed before it.
  creature.perform = [&bird, &creature](Motion motion) { return PerformFlight(bird, creature, motion); };
}

}  // namespace

const Creature& CreatureOf(Bird bird) {
  static Creature creatures[kBirdCount];
  Creature& creature = creatures[static_cast<int>(bird)];
  // The mesh doubles as the sign that a creature is finished, so each bird is built once, when
  // first asked for. The array has a fixed size, so references handed out earlier stay valid.
  if (!creature.body) Build(RowOf(bird), creature);
  return creature;
}

}  // namespace content::animals
