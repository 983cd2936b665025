/*
 * Keeps shader sources and uniform values until the program is first used, so neither the
 * constructor nor `setUniform` needs OpenGL. `use` compiles once, makes the program current and
 * sends what is waiting.
 */
#include "engine/render/Program.h"

#include <GLES2/gl2.h>

#include "engine/base/Log.h"
#include "engine/sdl/Graphics.h"

namespace engine {
namespace {

void attachShader(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  // A failure is only logged here; the link in `compile` then fails and marks the program
  // unusable.
  if (!compiled) {
    char problem[512] = "";
    glGetShaderInfoLog(shader, sizeof problem, nullptr, problem);
    logLine(std::string("A shader does not compile: ") + problem);
  }
  glAttachShader(program, shader);
  glDeleteShader(shader);  // It lives as long as the program.
}

void send(GLint location, float value) { glUniform1f(location, value); }

void send(GLint location, Color c) {
  glUniform4f(location, c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f);
}

void send(GLint location, const Affine& map) {
  // Column by column, as OpenGL expects: a shift by (5, 7) ends in 5, 7, 1. ES 2.0 cannot
  // transpose, hence GL_FALSE.
  const float columns[] = {map.xAxis.x,  map.xAxis.y,  0, map.yAxis.x, map.yAxis.y, 0,
                           map.origin.x, map.origin.y, 1};
  glUniformMatrix3fv(location, 1, GL_FALSE, columns);
}

}  // namespace

Program::Program(std::string vertexSource, std::string fragmentSource)
    : vertexSource_(std::move(vertexSource)), fragmentSource_(std::move(fragmentSource)) {}

Program::~Program() {
  if (id_ && Graphics::isOpen()) glDeleteProgram(id_);
}

// A later value of the same name replaces one not yet sent.
void Program::setUniform(const std::string& name, float value) { unsent_[name] = value; }
void Program::setUniform(const std::string& name, Color value) { unsent_[name] = value; }
void Program::setUniform(const std::string& name, const Affine& value) { unsent_[name] = value; }

bool Program::use() {
  // `id_` stays set after a failure, so a broken program is not compiled again for each draw.
  if (!id_) compile();
  if (!compiled_) return false;
  // Uniforms go to the current program, so this precedes sending them.
  glUseProgram(id_);
  for (const auto& [name, value] : unsent_) {
    // An unknown name gives -1, which OpenGL ignores.
    const GLint location = glGetUniformLocation(id_, name.c_str());
    std::visit([location](const auto& held) { send(location, held); }, value);
  }
  // The program itself remembers uniforms between uses.
  unsent_.clear();
  return true;
}

void Program::compile() {
  id_ = glCreateProgram();
  attachShader(id_, GL_VERTEX_SHADER, vertexSource_);
  attachShader(id_, GL_FRAGMENT_SHADER, fragmentSource_);
  // Locations take effect only at the next link.
  glBindAttribLocation(id_, kPosition, "a_position");
  glBindAttribLocation(id_, kUv, "a_uv");
  glBindAttribLocation(id_, kColor, "a_color");
  glLinkProgram(id_);
  GLint linked = GL_FALSE;
  glGetProgramiv(id_, GL_LINK_STATUS, &linked);
  compiled_ = linked == GL_TRUE;
  if (!compiled_) logLine("A pair of shaders does not link; nothing is drawn with it.");
}

}  // namespace engine
