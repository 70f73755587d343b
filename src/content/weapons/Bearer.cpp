#include "content/weapons/Bearer.h"

#include "content/kit/MeshBuilder.h"

namespace content {
namespace {

constexpr Color kLeather = Rgb(0xb98a52);
constexpr Color kDarkLeather = Rgb(0x6b4a2c);
constexpr Color kJacket = Rgb(0x5b6b3e);
constexpr Color kCuff = Rgb(0x3c4730);
constexpr Color kVest = Rgb(0xf07a22);
constexpr Color kSkin = Rgb(0xe0a880);
constexpr Color kBeard = Rgb(0x5a3a24);
constexpr Color kTrousers = Rgb(0x574a38);

/// Blotches of three colours that run across the faces.
Color Camouflage(const MeshBuilder::Face& face) {
  if (face.color != kJacket) return face.color;
  const Vec3 p = face.center * 42.0f;
  const float blotch = std::sin(p.x + 1.7f * std::sin(p.z * 0.8f)) + std::sin(p.y * 1.2f + p.z * 0.9f);
  return blotch > 0.75f ? Rgb(0x84855a) : blotch < -0.75f ? Rgb(0x3f4d30) : kJacket;
}

/// A right hand round the Y axis, its palm on the +X side. Returns where the wrist is.
Vec3 Glove(MeshBuilder& mesh, Vec2 handle) {
  constexpr float kFinger = 0.0098f;
  // `degrees` run from the palm's side round the front; `clear` is the distance from the handle.
  const auto around = [&](float degrees, float y, float clear) {
    return Vec3{(handle.x + clear) * std::cos(Radians(degrees)), y,
                (handle.y + clear) * std::sin(Radians(degrees))};
  };
  // Fingers are as long round a thick handle as round a thin one.
  const float reach = std::min(Degrees(0.082f / ((handle.x + handle.y) / 2 + kFinger)), 190.0f);
  for (int finger = 0; finger < 4; ++finger) {
    const float y = 0.029f - finger * 0.0195f, length = reach * (finger == 3 ? 0.85f : 1);
    mesh.color = kLeather;
    std::vector<Vec3> joints;
    for (const float along : {0.0f, 0.38f, 0.7f, 1.0f})
      joints.push_back(around(15 + length * along, y, kFinger * (1.35f - 0.5f * along)));
    mesh.Tube(joints, kFinger * 1.08f, kFinger * 0.88f);
    mesh.Blob(joints.back(), Vec3(kFinger * 0.95f), 0);
    mesh.color = kDarkLeather;
    mesh.Blob(joints.front() + kRight * 0.003f, Vec3(kFinger * 1.2f), 0);
  }

  const Vec3 wrist{handle.x + 0.012f, -0.022f, -handle.y - 0.052f};
  mesh.color = kLeather;
  mesh.Loft({{wrist, {0.021f, 0.027f}},
             {{handle.x + 0.011f, -0.008f, -handle.y - 0.016f}, {0.022f, 0.039f}},
             {{handle.x + 0.014f, 0, -handle.y * 0.3f}, {0.016f, 0.043f}},
             {around(15, 0, 0.013f), {0.012f, 0.04f}}},
            {.outline = ChamferedSquare(0.6f)});

  const Vec3 ball = around(-72, 0.008f, 0.016f), tip = around(-172, 0.056f, 0.009f);
  mesh.Blob(ball, {0.021f, 0.03f, 0.021f});
  mesh.Tube({ball, around(-112, 0.026f, 0.013f), around(-145, 0.042f, 0.01f), tip}, 0.0155f, 0.0098f, 7);
  mesh.Blob(tip, Vec3(0.0105f), 0);
  return wrist;
}

void Sleeve(MeshBuilder& mesh, Vec3 wrist, Vec3 elbow) {
  const Vec3 along = Normalized(elbow - wrist);
  std::vector<Section> sections{{wrist - along * 0.012f, Vec2(0.024f), kLeather},
                                {wrist + along * 0.008f, Vec2(0.029f), kDarkLeather},
                                {wrist + along * 0.028f, Vec2(0.03f), kCuff},
                                {wrist + along * 0.03f, Vec2(0.036f)},
                                {wrist + along * 0.058f, Vec2(0.037f), kJacket}};
  constexpr int kFolds = 9;
  for (int fold = 1; fold <= kFolds; ++fold) {
    const float share = static_cast<float>(fold) / kFolds;
    sections.push_back(
        {Lerp(wrist + along * 0.045f, elbow, share), Vec2(Lerp(0.04f, 0.058f, share) + fold % 2 * 0.004f)});
  }
  mesh.Loft(sections, {.outline = Circle(11)});
  mesh.color = kJacket;
  mesh.Blob(elbow, Vec3(0.062f));
}

void Head(MeshBuilder& mesh) {
  mesh.color = kSkin;
  mesh.Blob(kZero, {0.08f, 0.105f, 0.095f}, 2);
  mesh.Cone({0, -0.005f, 0.08f}, {0, -0.025f, 0.118f}, 0.02f, 4);
  mesh.Cylinder({0, -0.06f, -0.02f}, {-0.01f, -0.17f, -0.05f}, 0.05f);
  mesh.color = kBeard;
  mesh.Blob({0, -0.066f, 0.026f}, {0.072f, 0.058f, 0.074f}, 1, 0.05f);
  mesh.Mirrored([&](int) {
    mesh.color = kSkin;
    mesh.Blob({0.08f, 0, -0.005f}, {0.01f, 0.024f, 0.016f}, 0);
    mesh.color = Rgb(0x20242a);
    mesh.Blob({0.035f, 0.014f, 0.084f}, {0.03f, 0.018f, 0.012f});
    mesh.Cylinder({0.062f, 0.02f, 0.075f}, {0.083f, 0.02f, 0}, 0.004f, 4);
  });
  mesh.color = kVest;
  mesh.Lathe({{0.096f, 0.038f}, {0.094f, 0.075f}, {0.066f, 0.112f}, {0, 0.124f}}, 10);
  mesh.color = kCuff;
  mesh.Blob({0, 0.046f, 0.09f}, {0.075f, 0.008f, 0.075f});
}

}  // namespace

std::shared_ptr<const Mesh> HandMesh(Hand hand, const Grip& grip) {
  MeshBuilder mesh;
  mesh.variation = 0.04f;
  const Pose frame{kZero, grip.rotation, {hand == Hand::Right ? 1 : -1, 1, 1}};
  Vec3 wrist;
  mesh.Within(frame, [&] { wrist = frame.Apply(Glove(mesh, grip.radius)); });
  mesh.paint = Camouflage;
  Sleeve(mesh, wrist, grip.elbow - grip.center);
  return mesh.Build();
}

std::shared_ptr<const Mesh> BearerMesh(const WeaponModel& model) {
  MeshBuilder mesh;
  mesh.variation = 0.04f;
  const Vec3 head = model.sight + Vec3{-0.04f, -0.012f, -model.eyeRelief - 0.1f};
  mesh.Within({head, FromEuler({4, 0, -8})}, [&] { Head(mesh); });

  // He stands side-on, his left shoulder toward the shot.
  const Pose trunk{head + Vec3{-0.04f, -0.2f, -0.08f}, FromEuler({0, 35, 0})};
  mesh.paint = Camouflage;
  mesh.Within(trunk, [&] {
    mesh.Loft({{{0, -0.66f, -0.03f}, {0.19f, 0.135f}, kJacket},
               {{0, -0.5f, -0.03f}, {0.185f, 0.135f}, kVest},
               {{0, -0.2f, 0}, {0.21f, 0.15f}},
               {{0, -0.03f, 0}, {0.21f, 0.12f}},
               {{0, 0.04f, 0}, {0.1f, 0.085f}, kCuff},
               {{0, 0.08f, 0.01f}, {0.078f, 0.075f}}},
              {.outline = Circle(10)});
    mesh.Mirrored([&](int) {
      mesh.color = kTrousers;
      mesh.Tube({{0.09f, -0.62f, -0.03f}, {0.15f, -1.05f, 0.03f}, {0.19f, -1.45f, -0.03f}}, 0.105f, 0.06f, 8);
      mesh.color = kDarkLeather;
      mesh.Blob({0.19f, -1.5f, 0.02f}, {0.065f, 0.08f, 0.14f});
    });
  });
  mesh.color = kJacket;
  for (const auto& [side, grip] : {std::pair{1.0f, model.rightHand}, {-1.0f, model.leftHand}}) {
    const Vec3 shoulder = trunk.Apply({0.2f * side, -0.05f, 0});
    mesh.Blob(shoulder, Vec3(0.082f));
    mesh.Tube(Spline({shoulder, grip.elbow}, 5), 0.074f, 0.06f, 9);
  }
  return mesh.Build();
}

}  // namespace content
