// What the engine asks of a graphics device.
#pragma once

#include "platform/rendering/Bitmap.h"

struct FramePlan;

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;

  /// False when nobody can see the frames, so that the engine need not plan them.
  virtual bool HasScreen() const = 0;
  virtual void Draw(const FramePlan& frame) = 0;
  /// Draws the frame and reads it back.
  virtual Bitmap Capture(const FramePlan& frame) = 0;
};
