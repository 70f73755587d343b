// Small parts that several menus share.
#pragma once

#include "content/screens/PlayScreenParts.h"

namespace content {

/// A coin pill that always shows the player's balance.
void AddCoinBalance(SceneObject& screen, Place place = {kTopRight, {-theme::kMargin, -36}, {190, 56}});
/// Rocks an element to and fro by `reach`, about where it stands.
void Bob(SceneObject& element, Vec2 reach, float period);
/// Slowly turning shafts of light, to put behind a prize.
void AddSunburst(SceneObject& parent, Place place, Color color);

struct WeaponStage {
  Image& picture;
  Text& name;
};
/// A lit well for a weapon, under the title of a popup. It takes the popup's top 374 units.
WeaponStage AddWeaponStage(SceneObject& card);

}  // namespace content
