// The UI as the renderer takes it: clipped, textured, coloured triangles on the screen, blended in order.
#pragma once

#include <memory>
#include <vector>

#include "platform/rendering/Texture.h"

struct UiVertex {
  /// Pixels from the bottom left of the screen.
  Vec2 position;
  /// (0, 0) is the texture's top left corner.
  Vec2 uv;
  /// Multiplies the texture.
  Rgba8 color;
};

/// A rectangle in screen pixels. The default holds any screen.
struct ClipRect {
  Vec2 min{0, 0};
  Vec2 max{1e6f, 1e6f};

  bool operator==(const ClipRect&) const = default;
};

class UiDrawList {
 public:
  /// A run of triangles with one texture and one clip: one draw.
  struct Batch {
    std::shared_ptr<const Texture> texture;
    ClipRect clip;
    int firstVertex = 0;
    int vertexCount = 0;
  };

  /// Sets the texture (null for plain colour) and the clip of the triangles that follow. Asking for the
  /// same again starts no new draw.
  void Use(const std::shared_ptr<const Texture>& texture, const ClipRect& clip = {});
  /// Either winding.
  void AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c);
  /// The corners in order around the edge.
  void AddQuad(const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiVertex& d);

  /// It covers the whole screen opaquely, so nothing under it need be drawn.
  bool hidesAllBelow = false;

  const std::vector<UiVertex>& Vertices() const { return vertices_; }
  const std::vector<Batch>& Batches() const { return batches_; }

 private:
  std::vector<UiVertex> vertices_;
  std::vector<Batch> batches_;
};
