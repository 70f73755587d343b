// Draws UI lists over whatever is in the bound framebuffer.
#pragma once

#include "backends/gles/DeviceTexture.h"
#include "backends/gles/Geometry.h"
#include "backends/gles/Program.h"

class UiDrawList;

namespace gles {

class UiPass {
 public:
  explicit UiPass(DeviceTextures& textures);

  void Draw(const UiDrawList& list, Vec2 screenSize);

 private:
  DeviceTextures& textures_;
  Program plain_;
  Program textured_;
  Geometry stream_;
};

}  // namespace gles
