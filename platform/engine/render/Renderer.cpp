/*
 * Passes pictures, rectangles and triangles to the batch and manages where they land. A target
 * combines a canvas or the window with a scissor box and a number of stencil masks. Frames, clips
 * and pixel reads go through `drawInto`, which sets a target, draws and restores the outer one, so
 * they can nest. Each switch flushes the batch first, because waiting triangles belong to the old
 * target.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/common.hpp>

#include "engine/base/Immortal.h"
#include "engine/render/Batch.h"
#include "engine/render/Canvas.h"
#include "engine/render/Premultiply.h"
#include "engine/sdl/Graphics.h"

namespace engine {
namespace {

// Both triangles share the diagonal from corner 0 to corner 2.
constexpr std::array<std::uint16_t, 6> kQuadIndices{0, 1, 2, 0, 2, 3};
/// Down to half size each way, plain bilinear filtering still sees every texel, and nothing shimmers.
constexpr float kMinifiedArea = 0.25f;
// Each nested mask takes one bit of the stencil buffer.
constexpr int kStencilBits = 8;

/// The corners of `rect`, showing the texture from `uvBottomLeft` to `uvTopRight`.
std::array<Vertex, 4> quad(const Rect& rect, Vec2 uvBottomLeft = {}, Vec2 uvTopRight = {}) {
  return {{{rect.origin, uvBottomLeft},
           {{rect.maxX(), rect.minY()}, {uvTopRight.x, uvBottomLeft.y}},
           {{rect.maxX(), rect.maxY()}, uvTopRight},
           {{rect.minX(), rect.maxY()}, {uvBottomLeft.x, uvTopRight.y}}}};
}

// The parallelogram's area, twice the triangle's. The factor cancels out, as pixels and texels are
// both measured this way.
float area(Vec2 side, Vec2 otherSide) { return std::abs(side.x * otherSide.y - side.y * otherSide.x); }

/// Judges by all the triangles together: one of them may be a sliver.
bool isMinified(Size texture, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                const Affine& toWorld) {
  float pixels = 0, texels = 0;
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
    pixels += area(b.position - a.position, c.position - a.position);
    texels += area(b.uv - a.uv, c.uv - a.uv);
  }
  // A 100 by 100 texture shown at 40 by 40 compares 3200 with 20000 * 0.25 = 5000, so it is
  // minified. At 50 by 50 both sides are 5000 and it is not.
  return pixels * area(toWorld.xAxis, toWorld.yAxis) <
         texels * texture.width * texture.height * kMinifiedArea;
}

/// The whole pixels that `rect` and `limit` share.
Rect overlap(const Rect& rect, const Rect& limit) {
  const auto inside = [&](float x, float y) {
    // fmin and fmax, unlike clamp, also tame a NaN.
    return glm::round(Vec2(std::fmin(std::fmax(x, limit.minX()), limit.maxX()),
                           std::fmin(std::fmax(y, limit.minY()), limit.maxY())));
  };
  const Vec2 low = inside(rect.minX(), rect.minY());
  // Rectangles that don't meet give an empty box, not a negative size, which glScissor would
  // reject. With a limit of 0 to 100, a span of 150 to 200 becomes 100 to 100.
  const Vec2 high = glm::max(low, inside(rect.maxX(), rect.maxY()));
  return {low, {high.x - low.x, high.y - low.y}};
}

}  // namespace

Renderer& Renderer::instance() { return immortal<Renderer>(); }

Renderer::Renderer() : batch_(std::make_unique<Batch>()) {}

Renderer::~Renderer() = default;

void Renderer::drawFrame(Size size, const std::function<void()>& draw) {
  // Without a window the frame goes into a canvas, replaced only when the size changes. The
  // comparison needs the previous `frame_`, so it comes before the assignment.
  if (!Graphics::hasWindow() && size != frame_.size) frameCanvas_ = std::make_unique<Canvas>(size);
  frame_ = {.canvas = frameCanvas_.get(), .size = size};
  const unsigned before = batch_->drawCalls();
  drawInto(frame_, [&] {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    draw();
  });
  // The batch's counter never restarts, so the difference is the frame's share. `drawInto` has
  // flushed by now, so the last run is included.
  drawCalls_ = static_cast<int>(batch_->drawCalls() - before);
}

Image Renderer::readFrame() { return readPixels(frame_); }

void Renderer::finish() {
  if (Graphics::isOpen()) glFinish();
}

void Renderer::drawTexture(Texture& texture, const Rect& rect, const Affine& toWorld, Color tint) {
  if (!batch_->shows(rect, toWorld, tint)) {
    if (batch_->isNear(rect, toWorld)) texture.store_->prefetch();
    return;
  }
  // Transparent margins would cost as much to blend as the picture does.
  const Rect& part = texture.store_->visiblePart();
  if (part.size == Size{}) return;
  // Texture coordinates run down from the top, but `rect` runs up from the bottom. If the visible
  // part ends at 0.75 in a rectangle 100 high, drawing starts 25 above its bottom.
  const Rect where{rect.origin + rect.size.at(part.minX(), 1 - part.maxY()),
                   {rect.size.width * part.size.width, rect.size.height * part.size.height}};
  drawQuad(texture, quad(where, {part.minX(), part.maxY()}, {part.maxX(), part.minY()}), toWorld, tint);
}

void Renderer::drawQuad(Texture& texture, std::span<const Vertex, 4> corners, const Affine& toWorld,
                        Color tint, BlendFunc blend) {
  drawTriangles(&texture, corners, kQuadIndices, toWorld, tint, blend);
}

void Renderer::drawTriangles(Texture* texture, std::span<const Vertex> vertices,
                             std::span<const std::uint16_t> indices, const Affine& toWorld, Color tint,
                             BlendFunc blend) {
  if (indices.size() < 3) return;
  Batch::Look look{.blend = blend};
  if (texture) {
    look.texture = texture->store_.get();
    look.minified = isMinified(texture->size(), vertices, indices, toWorld);
  }
  batch_->add(look, texture, vertices, indices, toWorld, tint);
}

void Renderer::fillRect(const Rect& rect, const Affine& toWorld, Color color) {
  drawTriangles(nullptr, quad(rect), kQuadIndices, toWorld, color);
}

void Renderer::drawPoints(Program& program, Texture& texture, std::span<const Vec2> points,
                          const Affine& toWorld, BlendFunc blend) {
  if (!points.empty()) batch_->drawPoints(program, {texture.store_.get(), blend}, points, toWorld);
}

void Renderer::clipToRect(const Rect& world, const std::function<void()>& draw) {
  Target clipped = target_;
  // Cutting against the current box means a nested clip can only shrink it.
  clipped.scissor = overlap(world, target_.scissor.value_or(Rect{{}, target_.size}));
  drawInto(clipped, draw);
}

void Renderer::clipToMask(const std::function<void()>& drawMask, float threshold, bool inverted,
                          const std::function<void()>& draw) {
  // With all bits taken, `draw` is clipped by the outer masks alone.
  if (target_.masks == kStencilBits) return draw();
  // This also flushes, so earlier triangles are drawn before the stencil state changes.
  batch_->setAlphaThreshold(threshold);
  if (target_.canvas) target_.canvas->requireStencil();
  // Inside two outer masks this is 1 << 2 = 4.
  const int bit = 1 << target_.masks;
  glEnable(GL_STENCIL_TEST);
  // Confines the clear and the marking to this bit, so the outer masks keep theirs.
  glStencilMask(bit);
  // An inverted mask starts with the bit set everywhere and removes it where the mask is drawn.
  glClearStencil(inverted ? bit : 0);
  glClear(GL_STENCIL_BUFFER_BIT);
  // Every pixel of the mask fails the test, so it marks the stencil buffer and leaves the picture alone.
  glStencilFunc(GL_NEVER, inverted ? 0 : bit, bit);
  glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
  drawMask();
  // Flushes the mask's last triangles while the stencil still records and the alpha test still
  // applies.
  batch_->setAlphaThreshold({});

  Target clipped = target_;
  ++clipped.masks;
  drawInto(clipped, draw);
}

void Renderer::setTarget(const Target& target) {
  Graphics::require();
  batch_->flush();
  target_ = target;
  // Must precede `bind`: a canvas clears itself when first bound, and a leftover box would limit
  // that to a part.
  glDisable(GL_SCISSOR_TEST);
  target.canvas ? target.canvas->bind() : glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, static_cast<int>(target.size.width), static_cast<int>(target.size.height));
  batch_->setView(target.size, target.scissor.value_or(Rect{{}, target.size}));

  if (const auto& box = target.scissor) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<int>(box->minX()), static_cast<int>(box->minY()), static_cast<int>(box->size.width),
              static_cast<int>(box->size.height));
  }
  // Three masks give 7, and a pixel passes only if all three bits are set. No masks give 0, which
  // turns the test off.
  const int allMasks = (1 << target.masks) - 1;
  allMasks ? glEnable(GL_STENCIL_TEST) : glDisable(GL_STENCIL_TEST);
  glStencilFunc(GL_EQUAL, allMasks, allMasks);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void Renderer::drawInto(const Target& target, const std::function<void()>& draw) {
  // A copy, because `setTarget` overwrites `target_`.
  const Target outer = target_;
  setTarget(target);
  draw();
  setTarget(outer);
}

void Renderer::drawCanvas(Canvas& canvas, const Affine& toWorld, Color tint) {
  if (!canvas.texture()) return;
  // A canvas holds its bottom row first, so its texture coordinates are not flipped as in
  // `drawTexture`.
  batch_->add({canvas.texture()}, nullptr, quad({{}, canvas.size()}, {0, 0}, {1, 1}), kQuadIndices, toWorld,
              tint);
  batch_->flush();  // The batch cannot keep a canvas alive.
}

Image Renderer::readPixels(const Target& target) {
  const int width = static_cast<int>(target.size.width), height = static_cast<int>(target.size.height);
  Image image(width, height);
  drawInto(target,
           [&] { glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data()); });
  // OpenGL reads from the bottom up, while an image starts at the top. Of 5 rows, 0 and 4 swap,
  // then 1 and 3, and the middle one stays.
  for (int y = 0; y < height / 2; ++y)
    std::swap_ranges(&image.at(0, y), &image.at(0, y) + width, &image.at(0, height - 1 - y));
  for (Color& pixel : image.pixels()) {
    // Opaque pixels would come out unchanged, so they are skipped.
    if (pixel.a < 255) pixel = unpremultiplied(pixel);
  }
  return image;
}

}  // namespace engine
