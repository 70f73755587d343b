/*
 * Compiles two GLSL sources into one program and sets its uniforms. The constructor attaches both
 * stages, links them and throws if either step fails, so a Program that exists has linked. The
 * setters go through Locate, which asks the driver for a name once and answers from locations_
 * after that.
 */
#include "backends/gles/Program.h"

#include <array>
#include <stdexcept>

namespace gles {
namespace {

using Report = std::array<char, 2048>;

// Compiles one stage and hangs it on the program. The version line must come first in GLSL, so a
// source may not bring its own.
void Attach(GLuint program, GLenum stage, std::string_view defines, std::string_view source) {
  const std::string text =
      std::string("#version 300 es\nprecision highp float;\n").append(defines).append(source);
  const char* lines = text.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &lines, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  Report report{};
  glGetShaderInfoLog(shader, report.size(), nullptr, report.data());
  glAttachShader(program, shader);
  // An attached shader is only marked here; the driver keeps it until the program goes.
  glDeleteShader(shader);
  if (!compiled)
    throw std::runtime_error(std::string("the graphics driver refused a shader: ") + report.data());
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines)
    : name_(glCreateProgram()) {
  Attach(name_, GL_VERTEX_SHADER, defines, vertexSource);
  Attach(name_, GL_FRAGMENT_SHADER, defines, fragmentSource);
  glLinkProgram(name_);
  GLint linked = GL_FALSE;
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  if (linked) return;
  Report report{};
  glGetProgramInfoLog(name_, report.size(), nullptr, report.data());
  throw std::runtime_error(std::string("the graphics driver could not link a shader: ") + report.data());
}

// The span must hold at least one value, since the address of its first is taken.
void Program::Set(std::string_view uniform, std::span<const Vec4> values) {
  glUniform4fv(Locate(uniform), static_cast<GLsizei>(values.size()), &values.front().x);
}

void Program::Set(std::string_view uniform, std::span<const glm::mat3x4> values) {
  glUniformMatrix3x4fv(Locate(uniform), static_cast<GLsizei>(values.size()), GL_FALSE, &values.front()[0].x);
}

GLint Program::Locate(std::string_view uniform) {
  // A uniform that the linker dropped is remembered as -1, which glUniform calls quietly ignore.
  const auto [entry, isNew] = locations_.try_emplace(uniform);
  if (isNew) entry->second = glGetUniformLocation(name_, std::string(uniform).c_str());
  return entry->second;
}

}  // namespace gles
