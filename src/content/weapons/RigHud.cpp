#include "content/weapons/RigHud.h"

#include "content/ui/Widgets.h"
#include "game/KorvelGameplayKit/Utils/BulletCam.h"
#include "game/weapons/playercontroller.h"
#include "game/weapons/weaponselector.h"
#include "platform/rendering/Texture.h"
#include "platform/ui/RawImage.h"

namespace content {
namespace {

/// Keeps its canvas out of the bullet camera's picture, as the screens are.
class HiddenFromBulletCam : public Component {
 protected:
  void OnFrame() override { Object().Get<Canvas>()->SetEnabled(!BulletCam::IsFollowingBullet()); }
};

/// Red at the rim and clear in the middle: wounds never heal, and the hunter still has to see his mark.
std::shared_ptr<const Texture> PainTexture() {
  constexpr int kSize = 96;
  static const auto texture = std::make_shared<const Texture>(kSize, kSize, [](Bitmap& pixels) {
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        const float fromMiddle = glm::length((Vec2(x, y) + 0.5f) * (2.0f / kSize) - 1.0f);
        pixels.At(x, y) = ToRgba8(Rgb(0xb00c08, Ramp(0.4f, 1.3f, fromMiddle)));
      }
    }
  });
  return texture;
}

}  // namespace

void AddRigHud(SceneObject& rig, playercontroller& player, weaponselector& selector) {
  // Over the screens' canvas, or the scope overlay would black the counts out.
  SceneObject& hud = AddCanvas(rig, "Rig HUD", 1).Object();
  hud.Get<Canvas>()->raycaster = false;
  hud.Add<HiddenFromBulletCam>();

  // Under them, so that the figures stay readable.
  Canvas& wounds = AddCanvas(rig, "Wounds", -1);
  wounds.raycaster = false;
  wounds.Object().Add<HiddenFromBulletCam>();
  player.painflashtexture = AddGroup(wounds.Object(), "Pain flash").Add<RawImage>();
  player.painflashtexture->texture = PainTexture();
  player.painflashtexture->CrossFadeAlpha(0, 0);

  selector.ammotext =
      AddPill(hud, "Rounds", {kBottomRight, {-16, 20}, {176, 48}}, Icon::Bullet, theme::kAmber);
  selector.grenadetext =
      AddPill(hud, "Grenades", {kBottomRight, {-200, 20}, {88, 48}}, Icon::Grenade, theme::kLeaf);

  // The screens' HUD shows the same figure beside its heart.
  player.healthtext = AddLabel(hud, "", {});
  player.healthtext->Object().SetActive(false);
}

}  // namespace content
