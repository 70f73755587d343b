// A texture on the graphics device, kept up to date with its pixels or drawn into by a camera.
#pragma once

#include <cstdint>
#include <optional>

#include "backends/gles/DeviceCopies.h"
#include "backends/gles/Surface.h"

class Texture;

namespace gles {

class DeviceTexture {
 public:
  explicit DeviceTexture(const Texture& source);

  /// Makes it the texture that the next draws sample.
  void Bind();
  /// The framebuffer that draws into it. From then on the source's pixels are ignored.
  GLuint Framebuffer();

 private:
  void Upload();

  const Texture& source_;
  GlTexture name_;
  std::optional<uint32_t> uploadedVersion_;
  std::optional<Surface> surface_;
};

using DeviceTextures = DeviceCopies<Texture, DeviceTexture>;

}  // namespace gles
