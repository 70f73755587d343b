// Owns one GL object and deletes it with itself.
#pragma once

#include <GLES3/gl3.h>

namespace gles {

// Generates one name on construction and deletes it on destruction, so a context must be current
// at both. Copying is forbidden because two owners would delete the same name. The conversion lets
// it be passed straight to GL calls.
template <auto Generate, auto Delete>
class GlName {
 public:
  GlName() { Generate(1, &name_); }
  ~GlName() { Delete(1, &name_); }
  GlName(const GlName&) = delete;
  GlName& operator=(const GlName&) = delete;

  operator GLuint() const { return name_; }

 private:
  GLuint name_ = 0;
};

using GlBuffer = GlName<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlName<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlName<glGenVertexArrays, glDeleteVertexArrays>;

}  // namespace gles
