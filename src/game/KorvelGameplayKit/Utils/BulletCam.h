// The director of a killing shot's slow motion.
//
// A followed bullet hands itself over: the screens go, time all but stops, and the view rides on the bullet
// while time picks up again. However the shot ends, even with the level left, time comes back to normal.
#pragma once

#include <optional>

#include "game/KorvelGameplayKit/Utils/Singleton.h"

class Bullet;
class FollowCamera;

class BulletCam : public Singleton<BulletCam> {
 public:
  Ref<FollowCamera> followCam;
  /// While set, weapons do not fire and animals hold back their kill reports.
  bool isFollowing = false;

  /// `isFollowing`, and false when there is no bullet camera.
  static bool IsFollowingBullet();

  void StartFollow(Bullet& bullet);
  /// The bullet has struck an animal.
  void UpdateTarget(SceneObject& targetToUpgrade);
  /// Ends the shot, once.
  void ResetBulletCam();
  /// Slow motion from the player's own view.
  void DoJustSlowmo();
  /// The bullet camera leaves the x-ray view as it is.
  void ToggleXRay(bool) {}

  Sequence ShowSlowmoCam();
  Sequence ShowBulletCamera();
  Sequence SlowmoEffect();

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void ShedFirstRenderer();
  void LetGo();

  Ref<SceneObject> followTarget;
  Ref<Bullet> firedBullet;
  bool isReset = false;
  /// How many scene loads had been asked for when time was slowed.
  std::optional<int> loadsAtShot_;
};
