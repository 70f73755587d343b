// Draws one camera's picture into the bound framebuffer: meshes, shadows, sky and particles.
#pragma once

#include "backends/gles/MeshPass.h"

namespace gles {

class ViewPass {
 public:
  explicit ViewPass(DeviceTextures& textures);

  void Draw(const PlannedView& view, float seconds);
  void DropUnused() { meshes_.DropUnused(); }

 private:
  void DrawSky(const Mat4& projection, const Mat4& view);
  void DrawParticles(const PlannedView& view);

  MeshPass meshes_;
  GlBuffer viewBlock_;
  Program skyProgram_;
  Geometry skyGrid_;
  Program particleProgram_;
  Geometry particleStream_;
};

}  // namespace gles
