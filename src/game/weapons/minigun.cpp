/*
 * Aiming eases the barrel speed and the motor's pitch upward, and any other stance eases them back
 * down.
 */
#include "game/weapons/minigun.h"

#include "platform/audio/AudioSource.h"
#include "platform/time/Time.h"

namespace {

constexpr float kFullSpin = 600;
constexpr float kFiringSpin = 500;
constexpr float kAudibleSpin = 0.35f;
constexpr float kSpinUpRate = 2;
constexpr float kIdlePitch = 0.3f;

}  // namespace

void minigun::UpdateMechanism(Stance stance) {
  const bool driven = stance == Stance::Aiming;
  const float share = kSpinUpRate * Time::Delta();
  // Covers a share of the remaining gap: from rest, a frame of 0.02 s gives 4% of 600, or 24
  // degrees a second.
  barrelSpeed_ = Lerp(barrelSpeed_, driven ? kFullSpin : 0, share);
  barrels->Rotate(barrelrotatedirection, barrelSpeed_ * Time::Delta());
  // This can withdraw the leave to fire but not grant it: a false canfire stays false at any
  // speed.
  canfire = canfire && barrelSpeed_ >= kFiringSpin;

  AudioSource& servo = *servoAudioSource;
  servo.pitch = Lerp(servo.pitch, driven ? 1 : kIdlePitch, share);
  // Easing nears zero without quite arriving, so the loop is cut off at a small speed instead.
  if (barrelSpeed_ < kAudibleSpin) {
    servo.Stop();
  } else if (!servo.IsPlaying()) {
    servo.clip = servosound;
    servo.loop = true;
    servo.Play();
  }
}
