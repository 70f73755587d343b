/*
 * Builds the meshes of antlers, horns and tusks from tables of curves. BuildHorns picks as many
 * tines as the age allows, and AddTine lofts each into a tapering tube; AddPalm fills a rim with a
 * flat plate. The tables describe one side, around a seat at the origin, and mirroring supplies
 * the other. The first tine of a table is its beam, which is coloured and rooted differently from
 * the rest.
 */
#include "content/animals/Horns.h"

#include "content/kit/MeshBuilder.h"

namespace content::animals {
namespace {

/// A corkscrew from the origin to `tip` that winds `reach` out from its axis.
std::vector<Vec3> Spiral(Vec3 tip, float turns, float reach) {
  constexpr int kPiecesPerTurn = 7;
  // Rounds down: 3.5 turns give 24 pieces and so 25 points. There must be at least one piece, or
  // `t` divides by zero.
  const int pieces = static_cast<int>(turns * kPiecesPerTurn);
  const Quat frame = FromToRotation(kUp, Normalized(tip));
  std::vector<Vec3> path;
  for (int i = 0; i <= pieces; ++i) {
    const float t = static_cast<float>(i) / pieces;
    const float angle = 2 * kPi * turns * t;
    // The winding opens over the first fifth, so the path starts exactly at the origin. It then
    // narrows to 0.55 of `reach`, and the path ends that far beside `tip`.
    const float radius = reach * Clamp01(t * 5) * (1 - 0.45f * t);
    path.push_back(tip * t + frame * Vec3(-std::cos(angle), 0, std::sin(angle)) * -radius);
  }
  return path;
}

void AddTine(MeshBuilder& builder, const Horns& horns, const Horns::Tine& tine, bool isBeam) {
  const std::vector<Vec3> path = Spline(tine.path, tine.steps);
  std::vector<Section> sections;
  for (size_t i = 0; i < path.size(); ++i) {
    const float t = static_cast<float>(i) / (path.size() - 1);
    // Halfway up, a beam is 0.325 of the way to the tip's colour, and a side tine already 0.8.
    const Color color = Lerp(Rgb(horns.rootColor), Rgb(horns.tipColor), isBeam ? t * t * 1.3f : 0.3f + t);
    // Every second point is pinched and darkened. With `ridges` at 0.3 the shade drops to 0.7 but
    // the girth only to 0.85.
    const float ridge = i % 2 ? 1 - horns.ridges : 1;
    // Half of the length keeps 0.77 of the girth, and the end shrinks to nothing, which closes the
    // tube without a cap.
    const float girth = tine.girth * (1 - 0.35f * t) * std::sqrt(1 - t * t * t);
    sections.push_back({path[i], Vec2(girth * (1 + ridge) / 2), Shade(color, ridge)});
  }
  // It starts under the skin, whatever the slope of the skull.
  sections.front().center -= Normalized(path[1] - path[0]) * (isBeam ? tine.girth : 0);
  builder.Loft(sections, {.outline = Circle(isBeam ? 5 : 4), .capped = false});
}

void AddPalm(MeshBuilder& builder, const Horns& horns) {
  constexpr float kThickness = 0.014f;
  const std::vector<Vec3>& rim = horns.palm;
  Vec3 middle = kZero;
  for (const Vec3 point : rim) middle += point / static_cast<float>(rim.size());
  // Draws the hub of the fan toward the first rim point, where the palm is rooted.
  middle = Lerp(middle, rim.front(), 0.25f);
  // The two rim points chosen here must not lie in one line with the hub, or there is no normal.
  const Vec3 normal = Normalized(glm::cross(rim[1] - middle, rim[rim.size() / 2] - middle));
  builder.color = Lerp(Rgb(horns.rootColor), Rgb(horns.tipColor), 0.7f);
  for (size_t i = 0; i < rim.size(); ++i) {
    const Vec3 next = rim[(i + 1) % rim.size()];
    builder.Triangle(middle + normal * kThickness, rim[i], next);
    // The other face, wound the opposite way so that it looks outward. Both faces share the rim,
    // so the plate is 0.028 thick at the hub and sharp at its edge.
    builder.Triangle(middle - normal * kThickness, next, rim[i]);
  }
}

constexpr uint32_t kVelvet = 0x6e5238, kBone = 0xeee2c6;

}  // namespace

std::shared_ptr<const Mesh> BuildHorns(const Horns& horns, Vec3 seat, float age) {
  // Rounds up, so any age above 0 has its beam: four tines at 0.6 give 2.4, hence 3. An age above
  // 1 could reach past the end of the list.
  const size_t tines = static_cast<size_t>(std::ceil(horns.tines.size() * age));
  MeshBuilder builder;
  builder.variation = 0.04f;
  builder.Mirrored([&](int) {
    builder.Within({.position = seat, .scale = Vec3(age)}, [&] {
      for (size_t i = 0; i < tines; ++i) AddTine(builder, horns, horns.tines[i], i == 0);
      if (!horns.palm.empty()) AddPalm(builder, horns);
    });
  });
  return builder.Build();
}

const Horns kAxisAntlers{
    kVelvet,
    kBone,
    {{{{0, 0, 0}, {.06f, .13f, -.08f}, {.16f, .30f, -.17f}, {.19f, .47f, -.14f}, {.13f, .63f, -.02f}}, .021f},
     {{{.015f, .04f, -.02f}, {.05f, .10f, .07f}, {.06f, .21f, .11f}}, .015f},
     {{{.175f, .36f, -.17f}, {.12f, .45f, -.22f}, {.09f, .55f, -.22f}}, .014f},
     {{{.12f, .23f, -.135f}, {.16f, .28f, -.05f}, {.17f, .37f, -.01f}}, .013f}}};

// The last tine forks from the third, near its point (.19, .39, -.20). A fork must stand after the
// tine that bears it, or a young set would show it hanging in the air.
const Horns kSwampDeerAntlers{
    kVelvet,
    kBone,
    {{{{0, 0, 0}, {.07f, .13f, -.08f}, {.17f, .27f, -.13f}, {.25f, .38f, -.04f}, {.26f, .47f, .13f}}, .022f},
     {{{.015f, .035f, -.02f}, {.05f, .07f, .08f}, {.07f, .17f, .14f}}, .015f},
     {{{.17f, .27f, -.13f}, {.19f, .39f, -.20f}, {.17f, .53f, -.21f}}, .016f},
     {{{.225f, .345f, -.085f}, {.22f, .46f, -.09f}, {.19f, .57f, -.06f}}, .014f},
     {{{.255f, .41f, .01f}, {.25f, .50f, .02f}, {.22f, .57f, .05f}}, .012f, 1},
     {{{.19f, .38f, -.195f}, {.24f, .43f, -.26f}, {.25f, .49f, -.29f}}, .011f, 1}}};

const Horns kCaribouAntlers{
    0x5c4634,
    0xd9c7a3,
    {{{{0, 0, 0}, {.08f, .12f, -.14f}, {.20f, .30f, -.27f}, {.25f, .53f, -.19f}, {.19f, .66f, .06f}}, .024f},
     {{{.03f, .05f, -.05f}, {.10f, .15f, .08f}, {.11f, .27f, .21f}}, .017f},
     {{{.24f, .57f, -.14f}, {.26f, .67f, -.19f}, {.25f, .76f, -.18f}}, .015f, 1},
     {{{.22f, .62f, -.05f}, {.23f, .72f, -.07f}, {.21f, .80f, -.04f}}, .014f, 1},
     {{{.10f, .16f, .09f}, {.14f, .17f, .19f}, {.15f, .21f, .27f}}, .012f, 1},
     {{{.20f, .30f, -.27f}, {.20f, .32f, -.36f}, {.19f, .37f, -.42f}}, .014f, 1},
     {{{.25f, .50f, -.21f}, {.29f, .57f, -.28f}, {.29f, .65f, -.31f}}, .013f, 1}},
    {{0, .01f, 0},
     {-.01f, .01f, .10f},
     {-.015f, -.01f, .19f},
     {-.015f, .025f, .165f},
     {-.015f, .05f, .21f},
     {-.015f, .06f, .16f},
     {-.015f, .11f, .18f},
     {-.01f, .045f, .09f}}};

// The palm makes most of the shape. It is rooted at (.08, .015, 0) on the short beam, and its rim
// alternates between far and near points to form the fingers. Age scales the palm but never drops
// any of its points.
const Horns kMooseAntlers{0x7a6142,
                          0xe3d0a4,
                          {{{{0, 0, 0}, {.07f, .015f, 0}, {.17f, .04f, -.01f}}, .022f},
                           {{{.09f, .02f, 0}, {.14f, .04f, .10f}, {.13f, .10f, .18f}}, .015f}},
                          {{.08f, .015f, 0},
                           {.17f, .05f, .08f},
                           {.25f, .14f, .17f},
                           {.24f, .09f, .08f},
                           {.35f, .19f, .11f},
                           {.30f, .12f, .03f},
                           {.41f, .24f, .02f},
                           {.33f, .15f, -.03f},
                           {.42f, .29f, -.08f},
                           {.32f, .19f, -.09f},
                           {.38f, .33f, -.17f},
                           {.28f, .21f, -.14f},
                           {.30f, .34f, -.24f},
                           {.22f, .20f, -.17f},
                           {.19f, .28f, -.24f},
                           {.14f, .09f, -.09f}},
                          0,
                          {.33f, .2f}};

const Horns kMuntjacAntlers{
    0x4a2c1a,
    kBone,
    {{{{0, 0, 0}, {.02f, .09f, -.08f}, {.04f, .19f, -.16f}, {.02f, .25f, -.23f}}, .02f},
     {{{.025f, .11f, -.095f}, {.03f, .18f, -.07f}}, .012f}}};

const Horns kBlackbuckHorns{
    0x4a4038, 0x2a2420, {{Spiral({.21f, .62f, -.24f}, 3.5f, .024f), .023f, 1}}, {}, .3f};
// Three times the blackbuck's reach with fewer turns makes an open corkscrew, of 16 pieces.
const Horns kKuduHorns{0x574737, 0xb9a98c, {{Spiral({.21f, .58f, -.24f}, 2.3f, .075f), .028f, 1}}, {}, .1f};

// Ridges go by the points of the finished curve, so changing the 4 steps also changes the rings.
const Horns kGazelleHorns{
    0x51453a,
    0x241f1b,
    {{{{0, 0, 0}, {.02f, .14f, -.03f}, {.06f, .28f, -.13f}, {.06f, .43f, -.13f}}, .022f, 4}},
    {},
    .32f};

// The hook comes from the last points: y stops rising at .24 and falls to .17 while z runs on
// backward.
const Horns kChamoisHorns{
    0x2c2622,
    0x171412,
    {{{{0, 0, 0}, {.015f, .13f, .01f}, {.035f, .235f, -.02f}, {.05f, .24f, -.09f}, {.055f, .17f, -.12f}},
      .019f}},
    {},
    .12f,
    {.42f, .12f}};

const Horns kGoatHorns{0x8d7b60, 0x5c4e3c, {{Spiral({.34f, .44f, -.27f}, 2, .055f), .042f, 1}}, {}, .2f};

const Horns kBharalHorns{
    0x7d7562,
    0x4c463c,
    {{{{0, 0, 0}, {.08f, .10f, -.02f}, {.21f, .11f, -.07f}, {.31f, .03f, -.16f}, {.34f, .05f, -.29f}},
      .052f,
      3}},
    {},
    .14f,
    {.38f, .14f}};

const Horns kBisonHorns{
    0x8a8070, 0x1e1a18, {{{{0, 0, 0}, {.08f, .005f, 0}, {.125f, .07f, .015f}, {.095f, .16f, .01f}}, .032f}},
    {},       0,        {.35f, .3f}};

// The horn leaves the seat almost sideways, so sinking its root by the girth of .056 carries it
// toward the middle of the skull. It droops to -.07 before it turns up and in.
const Horns kBuffaloHorns{0x77706a,
                          0x23201e,
                          {{{{-.01f, 0, 0},
                             {.09f, .015f, -.01f},
                             {.19f, -.07f, -.02f},
                             {.31f, -.06f, -.02f},
                             {.36f, .05f, -.03f},
                             {.28f, .16f, -.06f}},
                            .056f}},
                          {},
                          .06f,
                          {.33f, .08f}};

// Tusks take the same path as horns: a single beam, smooth because its ridges are 0.
const Horns kBoarTusks{
    0xd9cba6, 0xfffaea, {{{{0, 0, 0}, {.045f, .01f, .03f}, {.075f, .08f, .04f}, {.065f, .16f, 0}}, .02f}},
    {},       0,        {.75f, .7f}};

}  // namespace content::animals
