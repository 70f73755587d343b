// The yardstick for a frame: its triangles, already on the screen and coloured, drawn without textures,
// light or blending. They go to the rasteriser both in one draw and in the frame's own parts (a mesh, the
// sky, a spray of particles, a list of UI), as it is quicker with some shapes of work than with others; the
// quicker way is the floor.
#pragma once

#include <memory>
#include <vector>

#include "backends/gles/Geometry.h"
#include "backends/gles/Program.h"
#include "platform/rendering/FramePlan.h"

class BareDraw {
 public:
  explicit BareDraw(const FramePlan& frame);

  enum class Way { OneDraw, InParts };

  void Draw(Way way) const;
  int TriangleCount() const { return static_cast<int>(indices_.size() / 3); }
  int PartCount() const { return static_cast<int>(parts_.size()); }

 private:
  struct Corner {
    Vec4 clip;
    Rgba8 color;
  };

  static std::unique_ptr<gles::Geometry> NewGeometry();
  void AddMesh(const PlannedMesh& planned, const Mat4& worldToClip);
  void AddSky(Color color);
  void AddUi(const UiDrawList& ui);
  /// Turned so that it is not culled.
  void AddFacing(uint32_t a, uint32_t b, uint32_t c);
  /// Makes triangles of the corners from `first` on.
  void JoinFrom(size_t first);
  /// Makes a part of what was added since the last one.
  void EndPart();

  Vec2 size_;
  std::vector<Corner> corners_;
  std::vector<uint32_t> indices_;
  gles::Program program_;
  std::unique_ptr<gles::Geometry> whole_;
  std::vector<std::unique_ptr<gles::Geometry>> parts_;
  size_t partCorners_ = 0;
  size_t partIndices_ = 0;
};
