// Draws with OpenGL ES 3.
//
// A context must be current for as long as this lives, on a window with 8-bit colour, depth and stencil.
// Whoever owns the window swaps its buffers.
#pragma once

#include <memory>

#include "platform/rendering/RenderBackend.h"

namespace gles {

class GlesBackend final : public RenderBackend {
 public:
  /// Throws when the driver cannot build the shaders.
  GlesBackend();
  ~GlesBackend() override;

  bool HasScreen() const override { return true; }
  void Draw(const FramePlan& frame) override;
  /// Draws aside, so that the picture has the screen's size whatever has become of the window.
  Bitmap Capture(const FramePlan& frame) override;

 private:
  class Device;

  std::unique_ptr<Device> device_;
};

}  // namespace gles
