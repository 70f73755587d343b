/*
 * Joins the shells of a hide into one skinned mesh with eyes, hair, teeth and claws, and makes a
 * second mesh of the brain and lungs. Paired parts are shaped for the right side alone: the
 * mirrored passes add them once for each side, and OnSide moves their bones to the left set. The
 * places of the organs are functions of their own, so that whatever else needs them gets the same
 * ellipsoids that are drawn.
 */
#include "content/animals/Beast.h"

namespace content::animals {
namespace {

constexpr unsigned kPairedParts = kEars | kLegs;
constexpr Color kPupil = Rgb(0x120d0b);

// From kEarBone on the bones are paired, each left one kBonesPerSide after its right one. Those
// before it serve both sides and stay as they are.
Binding OnSide(Binding bones, int side) {
  for (int* bone : {&bones.bone, &bones.other}) {
    if (side < 0 && *bone >= kEarBone) *bone += kBonesPerSide;
  }
  return bones;
}

void AddPairedShell(MeshBuilder& builder, const Shell& shell, int side) {
  // A copy, since the bones are changed for each side while the hide is shared.
  std::vector<MeshBuilder::Ring> rings = shell.Rings();
  if (shell.GetPart() & kLegs) {
    // The sole, which shows once the animal is down.
    MeshBuilder::Ring sole = rings.back();
    // The last ring is repeated with all its corners drawn to the middle, which closes the leg
    // with a fan.
    const Vec3 middle = (shell.PositionAt(1, 0) + shell.PositionAt(1, 1)) / 2.0f;
    for (auto& corner : sole) corner.position = middle;
    rings.push_back(sole);
  }
  for (auto& ring : rings) {
    for (auto& corner : ring) corner.bones = OnSide(*corner.bones, side);
  }
  builder.Surface(rings);
}

void AddEye(MeshBuilder& builder, const Species& species, const Shell& head) {
  // Hunters look ahead from under a straight brow; the hunted have round eyes at the side.
  const bool hunter =
      species.family == Family::Cat || species.family == Family::Dog || species.family == Family::Bear;
  // In units of the eye's radius. The upper lid of a hunter is lower, 0.6 against 0.85 at its
  // highest.
  const Outline almond{{-1.45f, -0.3f},
                       {-0.6f, -0.75f},
                       {0.55f, -0.75f},
                       {1.5f, 0.05f},
                       {0.6f, hunter ? 0.6f : 0.85f},
                       {-0.65f, hunter ? 0.45f : 0.8f}};
  const Vec2 seat = hunter ? Vec2(0.55f, 0.25f) : Vec2(0.5f, 0.31f);
  const Vec3 gaze = Normalized(head.OutwardAt(seat.x, seat.y) + Vec3(0, -0.2f, hunter ? 0.3f : 0.1f));
  // The fixed part keeps small heads from having tiny eyes: a skull measure of 0.1 gives a cat
  // 0.0185 and others 0.015.
  const float radius = 0.011f + species.head.skull.x * (species.family == Family::Cat ? 0.075f : 0.04f);
  const Quat turn = LookRotation(gaze) * AngleAxis(hunter ? 20 : species.head.pitch * 0.6f, kForward);
  builder.Within({head.PositionAt(seat.x, seat.y), turn, Vec3(radius)}, [&] {
    builder.bones = {kHeadBone};
    builder.variation = 0;
    // From back to front: a dark rim, the iris and an upright pupil, which closes in a point and
    // so needs no cap.
    builder.Loft({{{0, 0, -0.4f}, {1.35f, 1.4f}, kPupil},
                  {{0, 0, 0.25f}, {0.8f, 0.95f}, Rgb(species.iris)},
                  {{0, 0.05f, 0.42f}, {0.28f, 0.58f}, kPupil},
                  {{0, 0.05f, 0.48f}, {0, 0}}},
                 {.outline = almond, .axis = kForward, .capped = false});
    builder.color = kWhite;
    // The glint's lower corners lie at 0.5, just before the pupil's tip at 0.48, or it would be
    // hidden.
    builder.Sheet({{-0.4f, 0.1f, 0.5f}, {-0.1f, 0.1f, 0.5f}, {-0.25f, 0.38f, 0.46f}});
  });
}

void AddTeethAndClaws(MeshBuilder& builder, const Species& species, const std::vector<Shell>& hide,
                      int side) {
  // A quarter of the reach is sunk below the surface, so that no gap shows at the root: of 0.06,
  // 0.045 stands out.
  const auto spike = [&](Vec3 root, Vec3 reach, int bone) {
    builder.bones = OnSide({bone}, side);
    builder.Cone(root - reach * 0.25f, root + reach * 0.75f, Length(reach) * 0.26f, 3);
  };
  builder.Within({}, [&] {
    const float fang = species.head.muzzle.y * 0.66f;
    builder.color = Rgb(0xf6f0de);
    spike(ShellOf(hide, kHead).PositionAt(0.79f, 0.8f), -kUp * fang, kHeadBone);
    spike(ShellOf(hide, kJaw).PositionAt(0.64f, 0.3f), kUp * (fang * 0.75f), kJawBone);

    if (species.family != Family::Bear) return;
    builder.color = Rgb(0xcfc2a4);
    const Vec3 toe = ShellOf(hide, kForelegs).PositionAt(0.93f, 0);
    // The toes lie in an arc: the outer claws are 0.6 shins to the side and 0.315 back, the inner
    // ones 0.2 and 0.035.
    for (const float across : {-1.5f, -0.5f, 0.5f, 1.5f}) {
      const Vec3 offset = Vec3(across * 0.4f, 0, -across * across * 0.14f) * species.legs.shin;
      spike(toe + offset, {0, -0.025f, 0.06f}, kForelegBone + kFoot);
    }
  });
}

void AddTufts(MeshBuilder& builder, const Tufts& tufts, const Shell& shell, int side) {
  // Seeded by the count alone, so both sides and every build get the same lengths.
  Rng rng(tufts.count);
  for (int i = 0; i < tufts.count; ++i) {
    // Steps of the golden ratio scatter them without leaving a bald patch.
    const float along = Lerp(tufts.along.x, tufts.along.y, (i + 0.5f) / tufts.count);
    // Starting from the middle, the shares run 0.5, 0.118, 0.736, 0.354.
    const float around = Lerp(tufts.around.x, tufts.around.y, std::fmod(0.5f + i * 0.618f, 1.0f));
    const Vec3 outward = shell.OutwardAt(along, around);
    const Vec3 root = shell.PositionAt(along, around) - outward * (tufts.width * 0.2f);
    const Vec3 tip =
        root + Normalized(Normalized(tufts.lie) + outward * 0.4f) * (tufts.length * rng.Range(0.8f, 1.15f));
    // The broad side of the strand lies along the hide, and it is half as thick as it is wide.
    const LoftStyle flat{.outline = Circle(4), .across = glm::cross(outward, Normalized(tip - root))};
    auto rings = MeshBuilder::RingsOf({{root, Vec2(1, 0.5f) * tufts.width}, {tip, Vec2(0)}}, flat);
    const size_t first = builder.Data().vertices.size();
    for (auto& ring : rings) {
      for (auto& corner : ring) {
        // The whole tuft takes the coat's colour at the spot where it grows.
        corner.uv = PatchOf(tufts.part).At(along, around);
        corner.bones = OnSide(shell.BonesAt(along), side);
      }
    }
    builder.Surface(rings);
    // Lit nearly as the hide beneath is, it reads as hair and not as a spine.
    for (Vertex& vertex : std::span(builder.Data().vertices).subspan(first)) {
      // The vertices of the left side are already mirrored here, so the outward direction has to
      // be flipped to match.
      vertex.normal = Normalized(vertex.normal + outward * Vec3(side, 1, 1) * 1.5f);
    }
  }
}

/// Leans each facet's normals toward those of its neighbours: the planes still show, but the body looks
/// round.
void Soften(Mesh& mesh, const std::vector<Shell>& hide) {
  // Keyed by the exact position: facets count as neighbours only where their corners coincide to
  // the last bit.
  std::map<std::tuple<float, float, float>, Vec3> sums;
  const auto sumAt = [&](const Vertex& vertex) -> Vec3& {
    return sums.try_emplace({vertex.position.x, vertex.position.y, vertex.position.z}, kZero).first->second;
  };
  for (const Vertex& vertex : mesh.vertices) sumAt(vertex) += vertex.normal;
  // The top of a leg is lit as the flank beneath it, which hides the seam.
  const Shell& body = ShellOf(hide, kBody);
  for (const Part leg : {kForelegs, kHindLegs}) {
    for (const auto& ring : std::span(ShellOf(hide, leg).Rings()).first(2)) {
      for (const auto& corner : ring) {
        const Vec2 place = body.PlaceBeside(corner.position);
        for (const Vec3 side : {Vec3(1), Vec3(-1, 1, 1)}) {
          // This replaces the sum and does not add to it, so it must come after all normals have
          // been summed.
          sumAt({corner.position * side}) = body.OutwardAt(place.x, place.y) * side;
        }
      }
    }
  }
  // The shared direction weighs slightly more than the facet's own: if they are at right angles,
  // the normal turns by about 48 degrees.
  for (Vertex& vertex : mesh.vertices)
    vertex.normal = Normalized(vertex.normal + Normalized(sumAt(vertex)) * 1.1f);
}

std::shared_ptr<const Mesh> Skinned(MeshBuilder& builder, const Skeleton& skeleton) {
  builder.Data().restPoses = Placed(skeleton.Bones(), RestOf(skeleton.Bones()));
  return builder.Build();
}

}  // namespace

std::shared_ptr<const Mesh> BuildBody(const Species& species, const Skeleton& skeleton,
                                      const std::vector<Shell>& hide) {
  MeshBuilder builder;
  builder.color = Shade(kWhite, 0.975f);
  builder.variation = 0.025f;
  for (const Shell& shell : hide) {
    if (!(shell.GetPart() & kPairedParts)) builder.Surface(shell.Rings());
  }
  builder.Mirrored([&](int side) {
    for (const Shell& shell : hide) {
      if (shell.GetPart() & kPairedParts) AddPairedShell(builder, shell, side);
    }
  });
  // Both sides must be in place by now, so that the normals are summed across the middle. What is
  // added afterwards keeps its own lighting.
  Soften(builder.Data(), hide);
  builder.Mirrored([&](int side) {
    for (const Tufts& tufts : species.tufts) AddTufts(builder, tufts, ShellOf(hide, tufts.part), side);
    AddEye(builder, species, ShellOf(hide, kHead));
    if (species.predator && species.legs.paw > 0) AddTeethAndClaws(builder, species, hide, side);
  });
  return Skinned(builder, skeleton);
}

Organ BrainOf(const Species& species, const Skeleton& skeleton) {
  const Head& head = species.head;
  // It reaches from 0.08 to 0.84 of the way to the stop: with a stop of 0.4, from 0.032 to 0.336
  // of the head's length.
  return {skeleton.OnHead(head.stop * 0.46f, head.skull.y * 0.14f),
          {head.skull.x * 0.74f, head.skull.y * 0.66f, head.length * head.stop * 0.38f}};
}

Organ LungsOf(const Species& species) {
  const Torso& torso = species.torso;
  // With a back of 0.9, a belly of 0.5 and a chest of 0.4, the top is 0.95 and the bottom 0.43.
  // The lungs fill 74 percent of that height, and run from the middle of the torso forward to 0.34
  // of its length.
  const float top = Lerp(torso.back, 1.0f, 0.5f), bottom = Lerp(torso.belly, torso.chest, 0.7f);
  return {{0, (top + bottom) / 2, torso.length * 0.17f},
          {torso.width * 0.8f, (top - bottom) * 0.37f, torso.length * 0.17f}};
}

std::shared_ptr<const Mesh> BuildOrgans(const Species& species, const Skeleton& skeleton) {
  const Organ brain = BrainOf(species, skeleton), lungs = LungsOf(species);
  MeshBuilder builder;
  // The side is not needed, as the head and chest bones serve both halves.
  builder.Mirrored([&](int) {
    builder.bones = {kHeadBone};
    builder.Within({brain.center, AngleAxis(species.head.pitch, kRight), brain.radii}, [&] {
      // Each half reaches from -0.18 to 0.98 of the brain's half width, so the two overlap in the
      // middle and stay within the ellipsoid.
      builder.Blob({0.4f, 0, 0}, {0.58f, 1, 1}, 1, 0.06f);
    });
    builder.bones = {kChestBone};
    builder.Within({lungs.center, kNoRotation, lungs.radii}, [&] {
      // The widest ring spans 0.06 to 0.98, which leaves a narrow gap between the two lungs.
      builder.Loft({{{0.3f, 0.62f, -1.1f}, {0, 0}},
                    {{0.46f, 0.3f, -0.7f}, {0.38f, 0.6f}},
                    {{0.52f, 0, -0.1f}, {0.46f, 1}},
                    {{0.5f, -0.08f, 0.5f}, {0.42f, 0.88f}},
                    {{0.4f, -0.1f, 0.88f}, {0.26f, 0.5f}},
                    {{0.3f, -0.1f, 1}, {0, 0}}},
                   {.axis = kForward, .capped = false});
    });
  });
  return Skinned(builder, skeleton);
}

}  // namespace content::animals
