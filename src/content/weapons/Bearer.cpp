/*
 * Builds the hunter's hands and the rest of his figure to fit a weapon model's grips and sight.
 * HandMesh draws a right glove in the grip's frame, mirrors it for the left, and joins it to the
 * elbow with a sleeve. BearerMesh works down from the sight to the neck, trunk and legs, and ends
 * its upper arms at the same elbows. Both paint the jacket's colour with the camouflage.
 */
#include "content/weapons/Bearer.h"

#include "content/kit/MeshBuilder.h"
#include "content/levels/HunterFigure.h"

namespace content {
namespace {

constexpr Color kLeather = Rgb(0x9c8460);
constexpr Color kDarkLeather = Rgb(0x4a3a2a);
constexpr Color kJacket = Rgb(0x5b6b3e);
constexpr Color kCuff = Rgb(0x3c4730);

/// Blotches of three colours that run across the faces.
Color Camouflage(const MeshBuilder::Face& face) {
  // The colour is also the mark of what to paint: gloves and cuffs pass through unchanged, and a
  // part in exactly kJacket gets blotches.
  if (face.color != kJacket) return face.color;
  const Vec3 p = face.center * 42.0f;
  const float blotch = std::sin(p.x + 1.7f * std::sin(p.z * 0.8f)) + std::sin(p.y * 1.2f + p.z * 0.9f);
  return blotch > 0.75f ? Rgb(0x84855a) : blotch < -0.75f ? Rgb(0x3f4d30) : kJacket;
}

/// A right hand round the Y axis, its palm on the +X side. Returns where the wrist is.
Vec3 Glove(MeshBuilder& mesh, const Grip& grip) {
  const Vec2 handle = grip.radius;
  constexpr float kFinger = 0.0098f;
  // `degrees` run from the palm's side round the front; `clear` is the distance from the handle.
  const auto around = [&](float degrees, float y, float clear) {
    return Vec3{(handle.x + clear) * std::cos(Radians(degrees)), y,
                (handle.y + clear) * std::sin(Radians(degrees))};
  };
  // Fingers are as long round a thick handle as round a thin one.
  const float reach = std::min(Degrees(0.082f / ((handle.x + handle.y) / 2 + kFinger)), 190.0f);
  for (int finger = 0; finger < 4; ++finger) {
    // The fingers sit at y 0.029, 0.0095, -0.01 and -0.0295, the last one 15 percent shorter. A
    // handle of mean radius 0.0205 gives a reach of about 155 degrees; one of 0.007 would give 280
    // and is held at 190.
    const float y = 0.029f - finger * 0.0195f, length = reach * (finger == 3 ? 0.85f : 1);
    mesh.color = kLeather;
    std::vector<Vec3> joints;
    // The clearance shrinks from 1.35 to 0.85 finger radii, so the fingers stand off at the
    // knuckles and close on the handle at the tips.
    for (const float along : {0.0f, 0.38f, 0.7f, 1.0f})
      joints.push_back(around(15 + length * along, y, kFinger * (1.35f - 0.5f * along)));
    mesh.Tube(joints, kFinger * 1.08f, kFinger * 0.88f);
    mesh.Blob(joints.back(), Vec3(kFinger * 0.95f), 0);
    mesh.color = kDarkLeather;
    mesh.Blob(joints.front() + kRight * 0.003f, Vec3(kFinger * 1.2f), 0);
  }

  // The shift applies in full at the wrist, by 0.3 at the next section and not at all at the palm,
  // which spreads the bend and keeps the palm on the handle.
  const Vec3 wrist = Vec3{handle.x + 0.012f, -0.022f, -handle.y - 0.052f} + grip.wristShift;
  mesh.color = kLeather;
  mesh.Loft(
      {{wrist, {0.021f, 0.027f}},
       {Vec3{handle.x + 0.011f, -0.008f, -handle.y - 0.016f} + grip.wristShift * 0.3f, {0.022f, 0.037f}},
       {{handle.x + 0.014f, 0, -handle.y * 0.3f}, {0.016f, 0.043f}},
       {around(15, 0, 0.013f), {0.012f, 0.04f}}},
      {.outline = ChamferedSquare(0.6f)});

  // Negative degrees go round the back, so the thumb closes from the other side and rises to y
  // 0.056, above the first finger.
  const Vec3 ball = around(-72, 0.008f, 0.016f), tip = around(-172, 0.056f, 0.009f);
  mesh.Blob(ball, {0.021f, 0.03f, 0.021f});
  mesh.Tube({ball, around(-112, 0.026f, 0.013f), around(-145, 0.042f, 0.01f), tip}, 0.0155f, 0.0098f, 7);
  mesh.Blob(tip, Vec3(0.0105f), 0);
  return wrist;
}

// Needs an elbow more than about 0.162 from the wrist: nearer than that, the first fold would fall
// behind the last cuff section, at 0.058.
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

}  // namespace

std::shared_ptr<const Mesh> HandMesh(Hand hand, const Grip& grip) {
  MeshBuilder mesh;
  mesh.variation = 0.04f;
  const Pose frame{kZero, grip.rotation, {hand == Hand::Right ? 1 : -1, 1, 1}};
  Vec3 wrist;
  // Within places only what is drawn, so the returned wrist must go through the same frame by
  // hand. The sleeve stays outside it because the elbow is neither turned nor mirrored.
  mesh.Within(frame, [&] { wrist = frame.Apply(Glove(mesh, grip)); });
  mesh.paint = Camouflage;
  Sleeve(mesh, wrist, grip.elbow - grip.center);
  return mesh.Build();
}

std::shared_ptr<const Mesh> BearerMesh(const WeaponModel& model) {
  MeshBuilder mesh;
  mesh.variation = 0.04f;
  // The set pieces' figure is larger than life.
  constexpr Vec3 kLifeSize{0.86f, 0.86f, 0.86f};
  const HunterFigure& figure = FigureOfHunter();
  const Vec3 neck = model.sight + Vec3{-0.055f, -0.165f, -model.eyeRelief - 0.11f};
  mesh.Within({neck, FromEuler({0, 0, -7}), kLifeSize}, [&] { mesh.Append(*figure.head); });

  // He stands side-on, his left shoulder toward the shot.
  const Quat stance = FromEuler({8, 35, 0});
  // Solved backwards, so that the figure's own neck, once scaled and turned, lands on the neck
  // found from the sight.
  const Pose trunk{neck - stance * figure.neck * kLifeSize, stance, kLifeSize};
  mesh.Within(trunk, [&] { mesh.Append(*figure.chest); });
  // The legs take the turn of 35 degrees but not the lean of 8, so they stay upright.
  mesh.Within({trunk.position - figure.waist, FromEuler({0, 35, 0}), {kLifeSize.x, 1, kLifeSize.z}},
              [&] { mesh.Append(*figure.legs); });

  mesh.paint = Camouflage;
  mesh.color = kJacket;
  for (const auto& [side, grip] : {std::pair{1.0f, model.rightHand}, {-1.0f, model.leftHand}}) {
    const Vec3 shoulder = trunk.Apply({0.23f * side, 0.45f, 0});
    mesh.Blob(shoulder, Vec3(0.076f));
    mesh.Tube(Spline({shoulder, grip.elbow}, 5), 0.074f, 0.06f, 9);
  }
  return mesh.Build();
}

}  // namespace content
