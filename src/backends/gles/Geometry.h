// Vertices on the graphics device, with the layout that the shaders read them in.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>

#include "backends/gles/GlName.h"

namespace gles {

class Geometry {
 public:
  struct Attribute {
    GLint components;
    GLenum type;
    bool normalized;
    size_t offset;
  };

  /// The attributes take the locations 0, 1, 2 and so on.
  Geometry(size_t stride, std::initializer_list<Attribute> attributes);

  /// Replaces the vertices. `usage` is GL_STATIC_DRAW or GL_STREAM_DRAW.
  template <class VertexType>
  void SetVertices(std::span<const VertexType> vertices, GLenum usage) {
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), usage);
    vertexCount_ = static_cast<GLsizei>(vertices.size());
  }
  void SetIndices(std::span<const uint32_t> indices);

  void Draw() const;
  void Draw(int firstVertex, int count) const;

 private:
  GlVertexArray layout_;
  GlBuffer vertices_;
  GlBuffer indices_;
  GLsizei vertexCount_ = 0;
  GLsizei indexCount_ = 0;
};

}  // namespace gles
