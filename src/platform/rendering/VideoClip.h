// A film made by code: a length, and a way to paint any moment of it.
#pragma once

#include <functional>

#include "platform/rendering/Bitmap.h"

struct VideoClip {
  /// In seconds.
  float length = 0;
  float framesPerSecond = 24;
  /// Paints the whole of `frame`, which has the size of the player's target, as it is at `seconds`.
  std::function<void(float seconds, Bitmap& frame)> paint;
};
