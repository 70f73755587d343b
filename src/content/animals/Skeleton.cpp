/*
 * Lays out a beast's joints from its species' measurements and turns a posture into local bone
 * poses. The constructor pushes the bones in the order of the bone enums, which all later indexing
 * relies on. Bend sets the trunk, head and tail first, then has SolveLeg bend each leg from the
 * trunk's finished pose so that the feet land where they are wanted.
 */
#include "content/animals/Skeleton.h"

#include "game/KorvelGameplayKit/Scripts/Names.h"

namespace content::animals {
namespace {

/// How far along the head the neck joins it.
constexpr float kPollShare = 0.16f;

// Legs are solved in the side view, as (z, y). An angle there is a pitch from straight up.

float AngleOf(Vec2 vector) { return std::atan2(vector.x, vector.y); }
// The inverse of AngleOf: 0 gives (0, 1), straight up, and a quarter turn gives (1, 0), straight
// forward.
Vec2 Toward(float angle) { return {std::sin(angle), std::cos(angle)}; }
Quat Pitched(float radians) { return AngleAxis(Degrees(radians), kRight); }

std::vector<Vec3> TailPathOf(const Species& species) {
  constexpr int kPieces = 6;
  std::vector<Vec3> path{
      {0, Lerp(species.torso.croup, species.torso.flank, 0.26f), -species.torso.length * 0.455f}};
  for (int i = 0; i < kPieces; ++i) {
    // It clears the rump before it hangs.
    const float t = static_cast<float>(i) / (kPieces - 1);
    // With a droop of 60 and a curl of 40, the first piece sets out at 30 degrees below the
    // horizontal and the last ends at 20. Squaring the share leaves most of the curl to the tip.
    const float angle = Radians(species.tail.droop * (i == 0 ? 0.5f : 1) - species.tail.curl * t * t);
    path.push_back(path.back() +
                   Vec3(0, -std::sin(angle), -std::cos(angle)) * (species.tail.length / kPieces));
  }
  return path;
}

}  // namespace

Skeleton::Skeleton(const Species& species) : head_(species.head), tailPath_(TailPathOf(species)) {
  const Torso& torso = species.torso;
  const Legs& legs = species.legs;
  const float depth = 1 - torso.chest;
  const Vec3 middle{0, (torso.back + torso.belly) / 2, 0};
  const Vec3 neck{0, 1 - depth * species.neck.set, torso.length * 0.42f};
  // OnHead measures from this point, so it must be set before the jaw and ears are placed.
  poll_ = neck + AngleAxis(-species.neck.angle, kRight) * kForward * species.neck.length;

  bones_ = {{Korvel::kRootBoneName, -1, middle},
            {"Chest_M", kRootBone, middle},
            {"Neck_M", kChestBone, neck},
            {"Head_M", kNeckBone, poll_},
            {"Tail_M", kRootBone, tailPath_.front()},
            {"TailTip_M", kTailBone, tailPath_[tailPath_.size() / 2]},
            {"Jaw_M", kHeadBone, OnHead(0.35f, -head_.skull.y * 0.55f)}};

  const float ankle = 0.075f;
  const float fore = torso.length * 0.33f, hind = -torso.length * 0.335f;
  // The hock stands out behind the hip as far as there is leg to do it with.
  const float crook = torso.flank * torso.flank * 0.36f;
  // The whole right side goes in before the left. Each side adds an ear, four foreleg bones and
  // four hind leg bones, the nine of kBonesPerSide, so adding or moving one means changing the
  // enum too.
  for (const int side : {1, -1}) {
    const auto add = [&](const char* name, int parent, Vec3 joint) {
      bones_.push_back({name + std::string(side > 0 ? "_R" : "_L"), parent, joint * Vec3(side, 1, 1)});
      return static_cast<int>(bones_.size()) - 1;
    };
    add("Ear", kHeadBone, OnHead(0.14f, head_.skull.y * 0.55f, head_.skull.x * 0.62f));

    float x = torso.width * 0.6f;
    int bone = add("Shoulder", kChestBone, {x, 1 - depth * 0.36f, fore + 0.04f});
    bone = add("Elbow", bone, {x, torso.chest + 0.04f, fore - 0.035f});
    bone = add("Wrist", bone, {x, legs.knee, fore - 0.01f});
    add("Forefoot", bone, {x, ankle, fore - 0.012f});

    x = torso.hipWidth * 0.62f;
    bone = add("Hip", kRootBone, {x, torso.croup - 0.16f, hind});
    bone = add("Stifle", bone, {x, torso.flank - 0.04f, hind + 0.07f});
    bone = add("Hock", bone, {x, legs.hock, hind - crook});
    add("HindFoot", bone, {x, ankle, hind - crook * 0.8f});
  }
}

Vec3 Skeleton::OnHead(float forward, float up, float right) const {
  // A forward of 0.16 is the poll itself, and 1 lies 0.84 of the head's length ahead of it. A
  // positive pitch lowers the nose.
  return poll_ + AngleAxis(head_.pitch, kRight) * Vec3(right, up, (forward - kPollShare) * head_.length);
}

Poses Skeleton::Bend(const Posture& posture) const {
  Poses locals = RestOf(bones_);
  locals[kRootBone].position += posture.shift;
  const std::pair<int, Vec3> turns[] = {
      {kRootBone, posture.body},
      {kChestBone, posture.chest},
      {kNeckBone, posture.neck},
      {kHeadBone, posture.head},
      {kTailBone, posture.tail},
      {kTailTipBone, posture.tailTip},
      {kJawBone, kRight * posture.jaw},
      {kEarBone, kRight * posture.ears.x},
      {kEarBone + kBonesPerSide, kRight * posture.ears.y},
  };
  for (const auto& [bone, turn] : turns) locals[bone].rotation = FromEuler(turn);

  // Forelegs hang from the chest and hind legs from the root, so both must already have their
  // final turns here.
  const Pose hips = locals[kRootBone], chest = hips * locals[kChestBone];
  for (int leg = 0; leg < kLegCount; ++leg)
    SolveLeg(leg, posture.feet[leg], IsFore(leg) ? chest : hips, locals);
  return locals;
}

void Skeleton::SolveLeg(int leg, const Posture::Foot& foot, const Pose& carrier, Poses& locals) const {
  Pose* const bones = &locals[FirstBoneOf(leg)];
  // Only rotations are written in this method, so these positions are still the rest offsets from
  // joint to joint.
  const Vec2 upper = SideView(bones[kMiddle].position), middle = SideView(bones[kLower].position),
             lower = SideView(bones[kFoot].position);

  const Vec3 ankle = Joint(FirstBoneOf(leg) + kFoot) + Vec3(0, foot.step.y, foot.step.x);
  // At loose 0 the wanted ankle is brought into the carrier's frame, so the foot stays put while
  // the body moves. At 1 the carrier's pose is left out and the leg rides along.
  const Vec3 reach =
      Lerp(carrier.Unapply(ankle) - bones[kUpper].position, ankle - Joint(FirstBoneOf(leg)), foot.loose);
  const float lean = Degrees(std::atan2(reach.x, std::abs(reach.y)));
  // The sideways part goes into the lean, which leaves a flat problem. A reach of 0.3 aside and
  // 0.4 down becomes a drop of 0.5.
  const Vec2 target{reach.z, -std::hypot(reach.x, reach.y)};

  // The shin swings with the leg as a whole, which leaves two bones to reach its top.
  const float swing = std::remainder(AngleOf(target) - AngleOf(upper + middle + lower), 2 * kPi);
  const float lowerTurn = swing + Radians(foot.fold);
  const Vec2 knee = target - Toward(AngleOf(lower) + lowerTurn) * glm::length(lower);
  const float a = glm::length(upper), b = glm::length(middle);
  // A target out of reach straightens the leg and the foot falls short. The lower bound stays
  // above zero, even for equal bones, because the next line divides by the span.
  const float span = std::clamp(glm::length(knee), std::abs(a - b) + 0.01f, a + b);
  // The law of cosines: bones of 0.3 and 0.4 over a span of 0.5 give 0.6, about 53 degrees. The
  // clamp keeps rounding from pushing acos out of its range.
  const float opening = std::acos(std::clamp((a * a + span * span - b * b) / (2 * a * span), -1.0f, 1.0f));
  // The sign picks the way the joint points: elbows go backward, stifles forward.
  const float upperAngle = AngleOf(knee) + (IsFore(leg) ? opening : -opening);
  const float upperTurn = upperAngle - AngleOf(upper);
  const float middleTurn = AngleOf(Toward(AngleOf(knee)) * span - Toward(upperAngle) * a) - AngleOf(middle);

  // Undoes the carrier's pitch, so a planted foot stays level when the body tips.
  const float level = -AngleOf(SideView(carrier.rotation * kUp));
  const float footTurn = Lerp(level, lowerTurn, foot.loose) + Radians(foot.curl);

  bones[kUpper].rotation = AngleAxis(lean + foot.splay, kForward) * Pitched(upperTurn);
  // The turns so far are all measured in the carrier's frame, so each bone takes off its parent's:
  // 20 above and -10 here make -30.
  bones[kMiddle].rotation = Pitched(middleTurn - upperTurn);
  bones[kLower].rotation = Pitched(lowerTurn - middleTurn);
  bones[kFoot].rotation = Pitched(footTurn - lowerTurn);
}

}  // namespace content::animals
