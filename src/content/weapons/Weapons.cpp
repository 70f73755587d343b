#include "content/weapons/Weapons.h"

#include "content/kit/Portrait.h"
#include "content/weapons/WeaponEffects.h"
#include "content/weapons/WeaponTable.h"
#include "game/KorvelGameplayKit/Scripts/PlayerWeaponData.h"
#include "game/KorvelGameplayKit/Utils/BulletCam.h"
#include "platform/core/Strings.h"
#include "platform/rendering/FollowCamera.h"
#include "platform/rendering/Renderer.h"
#include "platform/rendering/Texture.h"
#include "platform/ui/Sprite.h"

namespace content {
namespace {

constexpr int kPictureWidth = 512, kPictureHeight = 256;

/// How a weapon lies on show with its muzzle toward +Z: bows are turned so that their limbs can be seen.
Quat DisplayTurn(int weapon) {
  switch (RowOf(weapon).mechanism) {
    case Mechanism::Crossbow: return FromEuler({0, 0, -28});
    case Mechanism::Bow: return FromEuler({-72, 0, 0});
    default: return kNoRotation;
  }
}

/// On the store's turntable a bow leans over with its arrow level: laid back, its arrow stood up into the
/// controls above it, and upright it would stand taller than anything else there.
Quat StandTurn(int weapon) {
  return RowOf(weapon).mechanism == Mechanism::Bow ? FromEuler({0, 0, -74}) : DisplayTurn(weapon);
}

Sprite Picture(int weapon) {
  const auto paint = [weapon](Bitmap& pixels) {
    PaintPortrait(pixels, *ModelOf(weapon).Whole(),
                  FromEuler({-10, 0, 6}) * FromEuler({0, 102, 0}) * DisplayTurn(weapon));
  };
  return {std::make_shared<const Texture>(kPictureWidth, kPictureHeight, paint)};
}

}  // namespace

std::vector<std::shared_ptr<Korvel::PlayerWeaponData>> MakeWeaponCatalogue() {
  std::vector<std::shared_ptr<Korvel::PlayerWeaponData>> catalogue;
  for (int weapon = 0; weapon < kWeaponCount; ++weapon) {
    const WeaponRow& row = RowOf(weapon);
    auto& data = *catalogue.emplace_back(std::make_shared<Korvel::PlayerWeaponData>());
    data.weaponName = row.name;
    data.weaponSpriteForDisplay = Picture(weapon);
    data.playerPrefab = PlayerRig(weapon);
    data.isFree = row.price == 0;
    data.coinsPrice = row.price;
    data.totalAdsToUnlock = row.videosToUnlock;
    data.storeIDAndroid = ToLower(row.name);
    std::ranges::replace(data.storeIDAndroid, ' ', '_');
    data.storeIDIOS = data.storeIDAndroid;
  }
  return catalogue;
}

SceneObject& AddStoreModel(SceneObject& parent, int weapon, bool onStand) {
  const auto mesh = ModelOf(weapon).Whole();
  const Bounds& bounds = mesh->GetBounds();
  const float scale = 1 / std::max(bounds.Size().y, bounds.Size().z);
  const Quat turn = onStand ? StandTurn(weapon) : DisplayTurn(weapon);

  SceneObject& model = parent.AddChild(std::string(RowOf(weapon).name));
  SceneObject& shape = model.AddChild("Shape");
  shape.SetLocalPose({turn * -bounds.Center() * scale, turn, Vec3(scale)});
  shape.Add<Renderer>(mesh, WeaponMaterial());
  return model;
}

void FurnishBulletCam(SceneObject& object) {
  object.Add<BulletCam>().followCam = object.AddChild("Chase camera").Add<FollowCamera>();
}

}  // namespace content
