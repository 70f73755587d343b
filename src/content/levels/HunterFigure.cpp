/*
 * Models a hunter from lofts, tubes and blobs, joins the parts into a jointed scene object and
 * starts a looping gesture on it. The legs are the root; the chest sits on them at the waist and
 * carries the head and both arms, so a turn of the chest takes those along. Legs, chest and head
 * are built once and shared between hunters, while the sleeves are modelled anew for the bend of
 * the chosen posture. A posture gives the arm shapes, the weapon's angle and the two ends between
 * which the animation tracks swing.
 */
#include "content/levels/HunterFigure.h"

#include "content/kit/MeshBuilder.h"
#include "content/weapons/Weapons.h"
#include "platform/animation/Animation.h"
#include "platform/rendering/Renderer.h"

namespace content {
namespace {

using MeshPtr = std::shared_ptr<const Mesh>;

constexpr Color kSkin = Rgb(0xe2a97f);
constexpr Color kBeard = Rgb(0x6b4226);
constexpr Color kCoat = Rgb(0x66753f);
constexpr Color kVest = Rgb(0xee7a1e);
constexpr Color kTrousers = Rgb(0x8a7350);
constexpr Color kLeather = Rgb(0x4a2f1c);
constexpr Color kFelt = Rgb(0x7a5a34);
constexpr Color kBrass = Rgb(0xe0b84c);

// The legs reach up to 1.02 and the coat starts 0.1 below this joint, at 0.9, so the overlap hides
// the seam when the chest tilts.
constexpr Vec3 kWaist{0, 1.0f, 0};
// From the waist.
constexpr Vec3 kNeck{0, 0.56f, 0};
constexpr Vec3 kRightShoulder{0.23f, 0.46f, 0};
constexpr Vec3 kLeftShoulder{-0.23f, 0.46f, 0};

/// From the shoulder.
struct Arm {
  Vec3 elbow;
  // Also from the shoulder, not from the elbow: the cheering right forearm runs from (0.22, 0.18,
  // 0.04) to (0.22, 0.49, 0.08).
  Vec3 hand;
};

struct Posture {
  Arm left;
  Arm right;
  /// (pitch, yaw, roll) of the weapon in his hand, and of the parts that swing, at one end of the swing and
  /// at the other.
  Vec3 weapon;
  Vec3 chest[2];
  Vec3 head[2];
  Vec3 rightArm[2];
  // One way only. The clip lasts twice as long, 1.1 seconds for the cheer.
  float swingSeconds;
};

const Posture& PostureOf(HunterPose pose) {
  static const Posture cheering{.left = {{-0.2f, -0.22f, -0.06f}, {0.02f, -0.42f, 0.06f}},
                                .right = {{0.22f, 0.18f, 0.04f}, {0.22f, 0.49f, 0.08f}},
                                .weapon = {-14, -90, 0},
                                .chest = {{0, 0, 0}, {-4, 0, 4}},
                                .head = {{0, 0, 0}, {-9, 4, 0}},
                                .rightArm = {{0, 0, -16}, {0, 0, 6}},
                                .swingSeconds = 0.55f};
  // The left hand ends at (-0.14, 0.83, 0.03) from the waist. That is 0.27 above the neck joint,
  // level with the hat's brim. This arm has no track of its own and hangs on the chest, so the
  // head turns beneath it.
  static const Posture dismayed{.left = {{-0.2f, 0.2f, 0.08f}, {0.09f, 0.37f, 0.03f}},
                                .right = {{0.08f, -0.29f, -0.02f}, {0.11f, -0.56f, 0.1f}},
                                .weapon = {28, 8, 0},
                                .chest = {{4, -5, 0}, {6, 7, 0}},
                                .head = {{8, -16, 0}, {10, 18, 0}},
                                .rightArm = {{3, 0, 0}, {-3, 0, 0}},
                                .swingSeconds = 0.6f};
  return pose == HunterPose::Cheering ? cheering : dismayed;
}

MeshBuilder Brush(Color color) {
  MeshBuilder mesh;
  mesh.color = color;
  mesh.variation = 0.04f;
  return mesh;
}

MeshPtr Legs() {
  MeshBuilder mesh = Brush(kTrousers);
  mesh.Loft(
      {{{0, 0.84f, 0}, {0.17f, 0.11f}}, {{0, 0.92f, 0}, {0.2f, 0.135f}}, {{0, 1.02f, 0}, {0.18f, 0.125f}}});
  mesh.Mirrored([&](int) {
    // Set again inside the body because it ends on leather, which a second side would otherwise
    // start with.
    mesh.color = kTrousers;
    mesh.Loft({{{0.09f, 0.93f, 0}, {0.105f, 0.115f}},
               {{0.135f, 0.7f, 0.02f}, {0.1f, 0.108f}},
               {{0.165f, 0.5f, 0.03f}, {0.078f, 0.084f}},
               {{0.185f, 0.36f, 0}, {0.078f, 0.084f}, kLeather},
               {{0.187f, 0.33f, 0}, {0.084f, 0.09f}},
               {{0.2f, 0.08f, -0.02f}, {0.06f, 0.068f}}});
    mesh.color = kLeather;
    // In each ring the height of the centre equals the second radius (0.06 and 0.06, 0.03 and
    // 0.03), so the sole lies flat at y = 0, where the hunter stands. Change the two together.
    mesh.Loft({{{0.195f, 0.06f, -0.1f}, {0.055f, 0.06f}},
               {{0.21f, 0.07f, 0.02f}, {0.066f, 0.07f}},
               {{0.235f, 0.045f, 0.15f}, {0.062f, 0.045f}},
               {{0.245f, 0.03f, 0.2f}, {0.04f, 0.03f}}},
              {.outline = ChamferedSquare(0.5f)});
  });
  return mesh.Build();
}

MeshPtr Chest() {
  MeshBuilder mesh = Brush(kCoat);
  // The vest hangs open over the coat.
  mesh.paint = [](const MeshBuilder::Face& face) {
    // Decided by the centre of a face, so the vest's edge follows the faces of the loft. In front,
    // the strip within 0.095 of the middle keeps its own color and shows the coat.
    const bool vest = face.center.y > 0.07f && face.center.y < 0.52f;
    return vest && !(face.center.z > 0 && std::abs(face.center.x) < 0.095f) ? kVest : face.color;
  };
  mesh.Loft({{{0, -0.1f, 0}, {0.215f, 0.15f}},
             {{0, 0, 0}, {0.198f, 0.14f}, kLeather},
             {{0, 0.06f, 0}, {0.195f, 0.14f}, kCoat},
             {{0, 0.22f, 0.01f}, {0.21f, 0.155f}},
             {{0, 0.4f, 0.01f}, {0.24f, 0.16f}},
             {{0, 0.5f, 0}, {0.2f, 0.12f}},
             {{0, 0.55f, 0}, {0.09f, 0.08f}},
             {{0, 0.6f, -0.01f}, {0.1f, 0.09f}}},
            {.outline = Circle(12)});
  // The pouches and the pack lie at heights inside the vest's band and would be painted orange too
  // if the rule stayed on.
  mesh.paint = nullptr;
  mesh.color = kBrass;
  mesh.Box({0, 0.03f, 0.14f}, {0.07f, 0.055f, 0.02f}, 0.006f);
  mesh.Mirrored([&](int) {
    mesh.color = Shade(kVest, 0.82f);
    mesh.Box({0.125f, 0.17f, 0.125f}, {0.1f, 0.11f, 0.05f}, 0.012f);
    mesh.color = kBrass;
    // Farther from the middle the chest curves back, so z falls with x: 0.165 at x = 0.1, but 0.14
    // at x = 0.15.
    for (const float x : {0.1f, 0.125f, 0.15f})
      mesh.Cylinder({x, 0.33f, 0.215f - x / 2}, {x, 0.4f, 0.215f - x / 2}, 0.009f, 5);
  });
  // A pack, with a blanket rolled on top.
  mesh.color = kFelt;
  mesh.Box({0, 0.27f, -0.21f}, {0.3f, 0.34f, 0.16f}, 0.04f);
  mesh.color = Rgb(0x9c3b2c);
  mesh.Cylinder({-0.2f, 0.49f, -0.21f}, {0.2f, 0.49f, -0.21f}, 0.065f);
  return mesh.Build();
}

MeshPtr Head() {
  MeshBuilder mesh = Brush(kSkin);
  mesh.Cylinder({0, -0.02f, 0}, {0, 0.08f, 0.01f}, 0.058f);
  mesh.Blob({0, 0.16f, 0.015f}, {0.105f, 0.13f, 0.115f});
  mesh.Tube({{0, 0.19f, 0.115f}, {0, 0.145f, 0.14f}}, 0.012f, 0.024f, 4);
  mesh.Mirrored([&](int) {
    mesh.color = kSkin;
    mesh.Blob({0.105f, 0.16f, 0.005f}, {0.016f, 0.032f, 0.022f}, 0);
    mesh.color = Rgb(0x20160f);
    mesh.Blob({0.043f, 0.185f, 0.113f}, {0.013f, 0.014f, 0.01f}, 0);
    mesh.color = kBeard;
    mesh.Tube({{0.02f, 0.212f, 0.118f}, {0.072f, 0.212f, 0.098f}}, 0.009f, 0.007f, 4);
    mesh.Tube({{0, 0.128f, 0.135f}, {0.06f, 0.11f, 0.115f}}, 0.016f, 0.01f, 4);
  });
  mesh.color = kBeard;
  mesh.Blob({0, 0.075f, 0.045f}, {0.097f, 0.075f, 0.092f});
  mesh.Blob({0, 0.17f, -0.025f}, {0.105f, 0.1f, 0.095f});

  // Everything inside is measured from the seat of the hat, so band and feather keep their place
  // on it when it is moved or tilted.
  mesh.Within({.position = {0, 0.235f, 0.01f}, .rotation = FromEuler({-9, 0, 0})}, [&] {
    mesh.color = kFelt;
    mesh.Lathe(
        {{0, 0}, {0.13f, 0}, {0.21f, 0.018f}, {0.21f, 0.028f}, {0.122f, 0.018f}, {0.1f, 0.13f}, {0, 0.115f}},
        12);
    mesh.color = kLeather;
    // The band runs 0.004 or so outside the crown, which is 0.122 wide at the brim, so that the
    // two surfaces do not coincide.
    mesh.Lathe({{0.126f, 0.018f}, {0.119f, 0.055f}}, 12);
    mesh.color = Rgb(0xd8402c);
    mesh.Sheet({{-0.125f, 0.03f, 0.02f},
                {-0.135f, 0.12f, -0.005f},
                {-0.14f, 0.19f, -0.08f},
                {-0.13f, 0.09f, -0.05f}});
  });
  return mesh.Build();
}

MeshPtr Sleeve(const Arm& arm) {
  MeshBuilder mesh = Brush(kCoat);
  // The sleeve stops 0.06 short of the hand, and the glove, about as large, covers its open end.
  const Vec3 wrist = MoveTowards(arm.hand, arm.elbow, 0.06f);
  mesh.Blob(kZero, Vec3(0.085f));
  mesh.Tube({kZero, arm.elbow}, 0.078f, 0.064f, 8);
  mesh.Blob(arm.elbow, Vec3(0.066f));
  mesh.Tube({arm.elbow, wrist}, 0.064f, 0.05f, 8);
  mesh.color = kLeather;
  mesh.Blob(arm.hand, {0.052f, 0.06f, 0.052f});
  return mesh.Build();
}

// The joint becomes the part's own origin and the point it turns about, so its mesh has to be
// modelled around that point.
SceneObject& AddPart(SceneObject& parent, std::string name, Vec3 joint, MeshPtr mesh) {
  SceneObject& part = parent.AddChild(std::move(name), joint);
  part.Add<Renderer>(std::move(mesh)).castsShadow = true;
  return part;
}

// Goes from the first end to the second and back. The last key repeats the first, so the loop
// closes without a jump.
AnimationTrack Swing(std::string part, const Vec3 (&ends)[2], float seconds) {
  return {
      .target = std::move(part),
      .rotation = {{0, FromEuler(ends[0])}, {seconds, FromEuler(ends[1])}, {2 * seconds, FromEuler(ends[0])}},
      .eased = true};
}

}  // namespace

const HunterFigure& FigureOfHunter() {
  static const HunterFigure figure{Legs(), Chest(), Head(), kWaist, kNeck};
  return figure;
}

SceneObject& AddHunter(SceneObject& parent, HunterPose pose, int weapon) {
  const HunterFigure& figure = FigureOfHunter();
  const Posture& posture = PostureOf(pose);

  SceneObject& hunter = AddPart(parent, "Hunter", kZero, figure.legs);
  // The animals are larger than life, and he must not look a child beside them.
  hunter.SetLocalScale(Vec3(1.15f));
  SceneObject& chest = AddPart(hunter, "Chest", kWaist, figure.chest);
  AddPart(chest, "Head", kNeck, figure.head);
  AddPart(chest, "Left arm", kLeftShoulder, Sleeve(posture.left));
  SceneObject& grip = AddPart(chest, "Right arm", kRightShoulder, Sleeve(posture.right)).AddChild("Grip");
  // Hanging the grip on the arm makes the weapon follow the swing. Its scale multiplies with the
  // hunter's: 1.15 times 1.15 shows the weapon at about 1.32 times its size.
  grip.SetLocalPose({posture.right.hand, FromEuler(posture.weapon), Vec3(1.15f)});
  AddStoreModel(grip, weapon);

  const float seconds = posture.swingSeconds;
  auto& animation = hunter.Add<Animation>();
  animation.playAutomatically = true;
  // The track names must match those given to AddPart above, and the length must stay two swings,
  // or the loop would cut the way back short.
  animation.defaultClip = std::make_shared<AnimationClip>(
      AnimationClip{.name = "gesture",
                    .length = 2 * seconds,
                    .looping = true,
                    .tracks = {Swing("Chest", posture.chest, seconds), Swing("Head", posture.head, seconds),
                               Swing("Right arm", posture.rightArm, seconds)}});
  return hunter;
}

}  // namespace content
