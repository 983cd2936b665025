/*
 * Turns triangles into clip-space corners on the CPU, so that quads with different transforms and
 * tints can still share a draw call. The gathered corners and indices form one run, described by
 * the current look. A run ends when the look changes, the 16-bit indices run out, or someone calls
 * `flush`. State that affects drawing must therefore change only after a flush, or it would apply
 * to triangles added earlier.
 */
#include "engine/render/Batch.h"

#include <GLES2/gl2.h>

#include <glm/common.hpp>

#include "engine/render/Premultiply.h"
#include "engine/render/TextureStore.h"

namespace engine {
namespace {

constexpr BlendFunc kNoBlending{BlendFunc::One, BlendFunc::Zero};
// A 16-bit index reaches corners 0 to 65535.
constexpr std::size_t kMaxCorners = 65536;

constexpr const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = vec4(a_position, 0.0, 1.0);
})";

constexpr const char* kFragmentInputs = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
uniform float u_threshold;
varying vec2 v_uv;
varying vec4 v_color;
)";
constexpr const char* kTextured = "gl_FragColor = texture2D(u_texture, v_uv) * v_color;";
constexpr const char* kPlain = "gl_FragColor = v_color;";
constexpr const char* kAlphaTest = "if (gl_FragColor.a <= u_threshold) discard;";

std::string fragmentShader(const char* color, const char* test = "") {
  return std::string(kFragmentInputs) + "void main() {" + color + test + "}";
}

// `vertices` must not be empty, since the search starts from the first one.
Rect boundsOf(std::span<const Vertex> vertices) {
  Vec2 low = vertices.front().position, high = low;
  for (const Vertex& vertex : vertices) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  return {low, {high.x - low.x, high.y - low.y}};
}

}  // namespace

Batch::Batch()
    : textured_(kVertexShader, fragmentShader(kTextured)),
      plain_(kVertexShader, fragmentShader(kPlain)),
      texturedMask_(kVertexShader, fragmentShader(kTextured, kAlphaTest)),
      plainMask_(kVertexShader, fragmentShader(kPlain, kAlphaTest)) {}

void Batch::setView(Size size, const Rect& visible) {
  // Maps 0 to the size onto -1 to 1: with a width of 800, x = 600 becomes 600 * 2 / 800 - 1 = 0.5.
  worldToClip_ = {{2 / size.width, 0}, {0, 2 / size.height}, {-1, -1}};
  visible_ = visible;
  nearby_ = {visible.origin - visible.size.at(0.5f, 0.5f), visible.size * 2};
}

void Batch::setAlphaThreshold(std::optional<float> threshold) {
  // `flush` picks its program by `masking_`, so the waiting triangles must go before that changes.
  flush();
  masking_ = threshold.has_value();
  if (!masking_) return;
  for (Program* program : {&texturedMask_, &plainMask_}) program->setUniform("u_threshold", *threshold);
}

void Batch::add(Look look, Texture* owner, std::span<const Vertex> vertices,
                std::span<const std::uint16_t> indices, const Affine& toWorld, Color tint) {
  if (vertices.empty()) return;
  if (const Rect bounds = boundsOf(vertices); !shows(bounds, toWorld, tint)) {
    if (look.texture && isNear(bounds, toWorld)) look.texture->prefetch(look.minified);
    return;
  }
  // With an alpha of one, normal blending gives the source alone, so blending can be switched off
  // for the same result. This comes before the looks are compared, so opaque and translucent
  // triangles end up in separate runs.
  if (look.blend == kBlendNormal && tint.a == 255 && (!look.texture || look.texture->isOpaque()))
    look.blend = kNoBlending;
  // The parts of a skeleton share a texture but not a scale. Mipmaps serve every scale, so the whole run
  // uses them if one part needs them.
  if (look.texture == look_.texture && look.blend == look_.blend && !indices_.empty())
    look.minified = look_.minified = look.minified || look_.minified;
  // The old run is drawn with the old `look_`, and `flush` drops `owner_`, so both are assigned
  // only afterwards.
  if (look != look_ || corners_.size() + vertices.size() > kMaxCorners) flush();
  look_ = look;
  owner_ = owner;

  // Indices count from the call's own first corner. After one quad of 4 corners, 0, 1, 2 become 4,
  // 5, 6. The corners must be appended after this loop, as their number is the offset.
  for (const std::uint16_t index : indices) indices_.push_back(corners_.size() + index);
  const Affine toClip = worldToClip_ * toWorld;
  const Color color = premultiplied(tint);
  for (const Vertex& vertex : vertices) corners_.push_back({toClip * vertex.position, vertex.uv, color});
}

void Batch::drawPoints(Program& program, const Look& look, std::span<const Vec2> points,
                       const Affine& toWorld) {
  // Earlier triangles must be drawn first to stay beneath the points.
  flush();
  program.setUniform("u_transform", worldToClip_ * toWorld);
  if (!prepare(program, look)) return;
  glVertexAttribPointer(Program::kPosition, 2, GL_FLOAT, GL_FALSE, 0, points.data());
  // A flush leaves these arrays enabled, pointing at corners that are gone by now.
  glDisableVertexAttribArray(Program::kUv);
  glDisableVertexAttribArray(Program::kColor);
  glDrawArrays(GL_POINTS, 0, static_cast<GLsizei>(points.size()));
}

void Batch::flush() {
  Program& program =
      look_.texture ? (masking_ ? texturedMask_ : textured_) : (masking_ ? plainMask_ : plain_);
  if (!indices_.empty() && prepare(program, look_)) {
    const Corner& first = corners_.front();
    glVertexAttribPointer(Program::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.position);
    glVertexAttribPointer(Program::kUv, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.uv);
    // GL_TRUE scales the bytes from 0 to 255 down to 0 to 1.
    glVertexAttribPointer(Program::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, &first.color);
    glEnableVertexAttribArray(Program::kUv);
    glEnableVertexAttribArray(Program::kColor);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_SHORT, indices_.data());
  }
  // The run is dropped even if its program cannot be used, so it does not pile up.
  corners_.clear();
  indices_.clear();
  owner_ = nullptr;
}

bool Batch::prepare(Program& program, const Look& look) {
  // Uniforms are sent here, and a program that fails is not counted as a draw call.
  if (!program.use()) return false;
  if (look.texture) look.texture->bind(look.minified);
  look.blend == kNoBlending ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
  glBlendFunc(look.blend.source, look.blend.destination);
  glEnableVertexAttribArray(Program::kPosition);
  ++drawCalls_;
  return true;
}

}  // namespace engine
