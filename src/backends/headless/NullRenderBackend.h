// Stands in for the graphics device in a run without a window.
#pragma once

#include "platform/rendering/RenderBackend.h"

class NullRenderBackend final : public RenderBackend {
 public:
  bool HasScreen() const override { return false; }
  void Draw(const FramePlan&) override {}
  /// The bare sky, from the zenith's colour down to the horizon's.
  Bitmap Capture(const FramePlan& frame) override;
};
