/*
 * Look input and recoil kicks both add to one pitch angle, which OnFrame limits and writes to the
 * object once a PlayerInput has been found.
 */
#include "game/weapons/camerarotate.h"

#include "game/weapons/PlayerInput.h"
#include "platform/scene/Scenes.h"
#include "platform/time/Time.h"

namespace {

constexpr float kKickRate = 20;

}  // namespace

void camerarotate::OnCreate() { Listen("dorecoil", &camerarotate::dorecoil); }

void camerarotate::OnFirstFrame() { rotationY = kStartPitch; }

void camerarotate::OnFrame() {
  if (!playerInput) {
    playerInput = Scenes::FindFirst<PlayerInput>();
    return;
  }
  rotationY = std::clamp(rotationY + Turn(playerInput->CamY(), sensitivityY), minimumY, maximumY);
  Object().SetLocalEuler({-rotationY, Object().LocalEuler().y, 0});
}

// With the default limits the next OnFrame clamps any overshoot. A kick of 10 in a frame of 0.02 s
// adds 0.02 * 10 * 20 = 4 degrees.
void camerarotate::dorecoil(float recoil) { rotationY += Time::Delta() * recoil * kKickRate; }
