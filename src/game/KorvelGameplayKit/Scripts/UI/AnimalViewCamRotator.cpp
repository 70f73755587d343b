/*
 * Turns the object about the up axis for six seconds one way, then six seconds back, without end.
 * Steps are scaled by frame time, so a `rotateSpeed` of 1 swings about 6 degrees from the starting
 * angle at any frame rate.
 */
#include "game/KorvelGameplayKit/Scripts/UI/AnimalViewCamRotator.h"

#include "platform/time/Time.h"

namespace Korvel {
namespace {

constexpr float kSwingTime = 6;

}  // namespace

Sequence AnimalViewCamRotator::Rotate() {
  for (float direction = 1;; direction = -direction) {
    for (float elapsed = 0; elapsed < kSwingTime;) {
      elapsed += Time::Delta();
      Object().Rotate(kUp, direction * rotateSpeed * Time::Delta());
      co_await WaitEndOfFrame();
    }
  }
}

}  // namespace Korvel
