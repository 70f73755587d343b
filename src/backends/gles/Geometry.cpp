/*
 * Records a vertex layout once, then fills and draws the buffers behind it. Refilling the vertices
 * needs no new layout, since the vertex array remembers the buffer.
 */
#include "backends/gles/Geometry.h"

namespace gles {

Geometry::Geometry(size_t stride, std::initializer_list<Attribute> attributes) {
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  GLuint location = 0;
  for (const Attribute& attribute : attributes) {
    // GL takes the attribute's place in the bound buffer as a pointer.
    const void* offset =
        reinterpret_cast<const void*>(attribute.offset);  // NOLINT(performance-no-int-to-ptr)
    glEnableVertexAttribArray(location);
    // Captures the buffer bound at this moment, which is why `vertices_` is bound before the loop.
    glVertexAttribPointer(location++, attribute.components, attribute.type, attribute.normalized,
                          static_cast<GLsizei>(stride), offset);
  }
}

void Geometry::SetIndices(std::span<const uint32_t> indices) {
  // The index buffer's binding is part of the vertex array, so another geometry's would be changed
  // if this one were not bound first.
  glBindVertexArray(layout_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STATIC_DRAW);
  indexCount_ = static_cast<GLsizei>(indices.size());
}

void Geometry::Draw() const {
  if (indexCount_ == 0) return Draw(0, vertexCount_);
  glBindVertexArray(layout_);
  glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
}

void Geometry::Draw(int firstVertex, int count) const {
  glBindVertexArray(layout_);
  glDrawArrays(GL_TRIANGLES, firstVertex, count);
}

}  // namespace gles
