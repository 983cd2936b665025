#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

/// A pair of GLSL ES 1.00 shaders, compiled when first drawn with. The renderer supplies
/// `attribute vec2 a_position`, `uniform mat3 u_transform` (from there to clip space) and the premultiplied
/// `uniform sampler2D u_texture`; fragments are blended as premultiplied too.
class Program {
 public:
  Program(std::string vertexSource, std::string fragmentSource);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  /// A `float`.
  void setUniform(const std::string& name, float value);
  /// A `vec4` of the channels as they are, 0 to 1.
  void setUniform(const std::string& name, Color value);
  /// A `mat3`.
  void setUniform(const std::string& name, const Affine& value);

 private:
  friend class Batch;
  /// Where the vertex shader's attributes are bound.
  enum Attribute : unsigned { kPosition, kUv, kColor };
  using Value = std::variant<float, Color, Affine>;

  /// Makes the program current and sends the uniforms that have changed. False if it does not compile.
  bool use();
  void compile();

  std::string vertexSource_;
  std::string fragmentSource_;
  std::map<std::string, Value> unsent_;
  unsigned id_ = 0;
  bool compiled_ = false;
};

}  // namespace engine
