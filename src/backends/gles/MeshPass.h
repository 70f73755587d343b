// Draws meshes, each with the cheapest shader that its material allows.
#pragma once

#include <map>
#include <span>
#include <utility>
#include <vector>

#include "backends/gles/DeviceMesh.h"
#include "backends/gles/DeviceTexture.h"
#include "backends/gles/Program.h"
#include "platform/rendering/FramePlan.h"

namespace gles {

class MeshPass {
 public:
  explicit MeshPass(DeviceTextures& textures) : textures_(textures) {}

  /// `upsideDown` says that the view is flipped, which turns every triangle's winding round; `graded`, that
  /// the view's colours go through a post effect.
  void Draw(std::span<const PlannedMesh> meshes, bool upsideDown, bool graded);
  /// Multiplies the ground by `shade` inside the meshes' outlines, once where they overlap.
  void DrawShadows(std::span<const PlannedMesh> meshes, Color shade);
  void DropUnused() { meshes_.DropUnused(); }

 private:
  /// What tells one mesh shader from another.
  struct Variant {
    std::string_view shading;
    bool skinned = false;
    bool textured = false;
    bool sways = false;
    bool glossy = false;
    bool graded = false;
    bool lamps = false;

    auto operator<=>(const Variant&) const = default;
  };

  static Variant VariantOf(const PlannedMesh& planned, bool graded);
  static std::vector<std::pair<Variant, const PlannedMesh*>> InDrawingOrder(
      std::span<const PlannedMesh> meshes, bool graded);
  Program& Use(const Variant& variant);
  /// Without a graphics card the pixels of a frame are filled by worker threads, but only of what has been
  /// flushed: handing the work over in parts lets them fill one part while the next is still being shaded.
  void HandOver(const Mesh& drawn);

  /// About a fifth of a busy hunt's vertices, so that a frame goes over in a handful of parts.
  static constexpr int kVerticesPerFlush = 50000;

  DeviceTextures& textures_;
  DeviceCopies<Mesh, DeviceMesh> meshes_;
  std::map<Variant, Program> programs_;
  /// Vertices drawn since the last flush.
  int unflushed_ = 0;
};

}  // namespace gles
