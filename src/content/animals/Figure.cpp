#include "content/animals/Figure.h"

#include "content/animals/OwnRhythm.h"
#include "content/animals/SlopeFollower.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Armature.h"
#include "platform/rendering/Renderer.h"

namespace content::animals {

Figure AddFigure(SceneObject& root, const Creature& creature) {
  Figure figure{root.AddChild("Model")};
  figure.model->SetLocalScale(Vec3(creature.size));
  figure.model->Add<SlopeFollower>(Vec2(0.15f, 0.25f) * creature.traits.length);

  root.Add<OwnRhythm>();

  const Poses rest = RestOf(creature.bones);
  std::vector<Armature::Bone> bones;
  for (size_t i = 0; i < creature.bones.size(); ++i) {
    // These names must stay the same as the bones', because ClipOf names its tracks after them.
    bones.push_back({creature.bones[i].name, creature.bones[i].parent, {rest[i].position}});
  }
  figure.armature = figure.model->Add<Armature>(bones);

  // The creature needs at least one skin here.
  const auto material = std::make_shared<Material>(Material{.mainTexture = creature.skins.front()});
  figure.skin = figure.model->Add<Renderer>(creature.body, material);
  figure.skin->armature = figure.armature;
  figure.skin->castsShadow = true;

  // The head's stand-in brings the spine's with it, where the camera that follows a kill takes hold.
  SceneObject& head = figure.armature->StandIn(kHeadBone);
  for (const auto& mesh : creature.headgear) {
    SceneObject& part = head.AddChild("Headgear");
    part.Add<Renderer>(mesh, material);
    part.SetActive(mesh == creature.headgear.back());
    // Keeps the order of `creature.headgear`, hidden pieces included, since CrownOf pairs the two
    // lists by index.
    figure.headgear.push_back(part);
  }
  return figure;
}

void AddDisplayFigure(SceneObject& root, const Creature& creature, Motion motion) {
  AddFigure(root, creature);
  auto& animation = root.Add<Animation>();
  animation.defaultClip = creature.ClipOf(motion);
  animation.playAutomatically = true;
  // It may be drawn before its clip has had a frame.
  animation.Sample(animation.defaultClip->name, 0);
}

}  // namespace content::animals
