/*
 * Builds a framebuffer from a depth and stencil renderbuffer and a colour that is either a
 * renderbuffer or a given texture. Both constructors leave it bound, so whoever makes one must
 * bind again what they want to draw on.
 */
#include "backends/gles/Surface.h"

namespace gles {

Surface::Surface(glm::ivec2 size, GLenum format, int samples) : size_(size), format_(format) {
  Attach(color_, GL_COLOR_ATTACHMENT0, format, samples);
  Attach(depth_, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, samples);
}

Surface::Surface(glm::ivec2 size, const GlTexture& texture) : size_(size), format_(GL_RGBA8) {
  Attach(depth_, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, 0);
  // Attach has just bound the framebuffer, which this call relies on.
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

void Surface::Attach(const GlRenderbuffer& buffer, GLenum attachment, GLenum format, int samples) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size_.x, size_.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace gles
