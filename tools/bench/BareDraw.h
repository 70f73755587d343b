// The yardstick for a frame: its triangles, already on the screen and coloured, in one buffer and one draw.
#pragma once

#include <vector>

#include "backends/gles/Geometry.h"
#include "backends/gles/Program.h"
#include "platform/rendering/FramePlan.h"

class BareDraw {
 public:
  explicit BareDraw(const FramePlan& frame);

  void Draw() const;
  int TriangleCount() const { return static_cast<int>(indices_.size() / 3); }

 private:
  struct Corner {
    Vec4 clip;
    Rgba8 color;
  };

  void AddMesh(const PlannedMesh& planned, const Mat4& worldToClip);
  void AddSky(Color color);
  void AddUi(const UiDrawList& ui);
  /// Turned so that it is not culled.
  void AddFacing(uint32_t a, uint32_t b, uint32_t c);
  /// Makes triangles of the corners from `first` on.
  void JoinFrom(size_t first);

  Vec2 size_;
  std::vector<Corner> corners_;
  std::vector<uint32_t> indices_;
  gles::Program program_;
  gles::Geometry geometry_;
};
