// Something other than the window to draw on: a colour buffer with depth and stencil.
#pragma once

#include <glm/vec2.hpp>

#include "backends/gles/GlName.h"

namespace gles {

class Surface {
 public:
  /// With a colour buffer of its own, multisampled unless `samples` is 0.
  Surface(glm::ivec2 size, GLenum format, int samples);
  /// Draws into `texture`.
  Surface(glm::ivec2 size, const GlTexture& texture);

  GLuint Framebuffer() const { return framebuffer_; }
  bool Matches(glm::ivec2 size, GLenum format) const { return size == size_ && format == format_; }

 private:
  void Attach(const GlRenderbuffer& buffer, GLenum attachment, GLenum format, int samples);

  glm::ivec2 size_;
  GLenum format_;
  GlFramebuffer framebuffer_;
  GlRenderbuffer color_;
  GlRenderbuffer depth_;
};

}  // namespace gles
