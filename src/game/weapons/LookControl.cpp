/*
 * Turns a look input into degrees for one frame, using the sensitivity for hip or aim and a speed
 * that is 1 at the hip.
 */
#include "game/weapons/LookControl.h"

#include "game/KorvelGameplayKit/Utils/InputControls.h"
#include "game/weapons/PlayerInput.h"
#include "platform/time/Time.h"

namespace {

constexpr float kTurnRate = 2.25f;
constexpr float kSlowest = 1;
constexpr float kFastest = 5;

}  // namespace

float LookControl::Turn(float lookInput, float& sensitivity) {
  const auto controls = InputControls::Instance();
  // The rig is placed before the HUD has ever been shown.
  if (!controls) return 0;

  const bool aiming = playerInput->IsAimButtonPressed();
  speed = aiming ? std::clamp(speed - controls->GetCurrentZoomLevel(), kSlowest, kFastest) : kSlowest;
  sensitivity = aiming ? controls->aimZoomSensitivity : controls->aimNormalSensitivity;
  // Input 10, smooth 0.5, sensitivity 1, speed 1 and a frame of 0.02 s give 0.225 degrees.
  return smooth * lookInput * sensitivity * kTurnRate * Time::Delta() * speed;
}
