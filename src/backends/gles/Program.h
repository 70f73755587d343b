// A linked pair of shaders, and its uniforms by name.
#pragma once

#include <GLES3/gl3.h>

#include <glm/mat3x4.hpp>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/Math.h"

namespace gles {

class Program {
 public:
  /// Both sources get the version line and `defines` in front. Throws with the driver's words on failure.
  Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = {});
  ~Program() { glDeleteProgram(name_); }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  void Use() const { glUseProgram(name_); }

  // These set a uniform of the program in use. The name must be a literal: it is remembered, not copied.

  void Set(std::string_view uniform, float value) { glUniform1f(Locate(uniform), value); }
  void Set(std::string_view uniform, Vec2 value) { glUniform2fv(Locate(uniform), 1, &value.x); }

  void Set(std::string_view uniform, Vec4 value) { Set(uniform, std::span(&value, 1)); }
  void Set(std::string_view uniform, const Mat4& value) {
    glUniformMatrix4fv(Locate(uniform), 1, GL_FALSE, &value[0].x);
  }
  void Set(std::string_view uniform, std::span<const Vec4> values);
  void Set(std::string_view uniform, std::span<const glm::mat3x4> values);

 private:
  GLint Locate(std::string_view uniform);

  GLuint name_;
  std::unordered_map<std::string_view, GLint> locations_;
};

}  // namespace gles
