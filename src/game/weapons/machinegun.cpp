/*
 * Keeps the visible belt in step with the rounds left. setfire hides the round being pulled in,
 * and UpdateMechanism shows it again while a clip plays.
 */
#include "game/weapons/machinegun.h"

namespace {

constexpr int kShortBelt = 6;

}  // namespace

Sequence machinegun::setfire() {
  if (nextbullet) nextbullet->SetActive(false);
  return WeaponController::setfire();
}

Sequence machinegun::setreload() {
  // Three rounds on the belt, or five in reserve, give the short reload; an empty belt with six or
  // more in reserve gives the full one.
  const bool isShort = (currentammo > 0 && currentammo <= kShortBelt) || ammo < kShortBelt;
  return isShort ? ReloadWith(reload2Anim, reload2Sound) : WeaponController::setreload();
}

void machinegun::UpdateMechanism(Stance) {
  if (currentammo >= kBeltLength) {
    for (const auto& round : bullets) round->SetActive(true);
    nextbullet = nullptr;
  } else if (currentammo <= kShortBelt) {
    // With 3 left, indices 4 to 7 are hidden and bullets[3] is next. With 7 left neither branch
    // runs and the belt stays as it was.
    const int shown = currentammo > 0 ? currentammo + 1 : 0;
    for (int i = shown; i < kBeltLength; ++i) bullets[i]->SetActive(false);
    nextbullet = bullets[std::max(currentammo, 0)];
  }
  if (nextbullet && IsClipPlaying()) nextbullet->SetActive(true);
}
