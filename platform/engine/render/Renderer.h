#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/BlendFunc.h"

namespace engine {

class Batch;
class Canvas;
class Image;
class Program;
class Texture;

/// A corner of a triangle.
struct Vertex {
  Vec2 position;
  Vec2 uv;  ///< Fractions of the texture, from its top-left corner.
};

/// Draws in the order asked, joining neighbours that look alike into one draw call. Main thread only.
/// Without a window it opens an offscreen graphics context when it first needs one.
///
/// A `tint` multiplies the texture, and is not premultiplied.
class Renderer {
 public:
  static Renderer& instance();
  Renderer();
  ~Renderer();

  /// Has `draw` make a frame of `size` pixels, on black.
  void drawFrame(Size size, const std::function<void()>& draw);
  /// The last frame's pixels, unless a window has shown them since.
  Image readFrame();
  /// Waits until the pixels are really there, for timing.
  void finish();
  /// The draw calls of the last frame.
  int drawCalls() const { return drawCalls_; }

  /// Draws all of `texture` over `rect`.
  void drawTexture(Texture& texture, const Rect& rect, const Affine& toWorld, Color tint = kWhite);
  /// Draws the corners bottom-left, bottom-right, top-right and top-left.
  void drawQuad(Texture& texture, std::span<const Vertex, 4> corners, const Affine& toWorld,
                Color tint = kWhite, BlendFunc blend = kBlendNormal);
  /// Draws a triangle for each three `indices` into `vertices`. Without a texture they are plain `tint`.
  void drawTriangles(Texture* texture, std::span<const Vertex> vertices,
                     std::span<const std::uint16_t> indices, const Affine& toWorld, Color tint = kWhite,
                     BlendFunc blend = kBlendNormal);
  void fillRect(const Rect& rect, const Affine& toWorld, Color color);
  /// Draws point sprites in one call; `program` sets their size.
  void drawPoints(Program& program, Texture& texture, std::span<const Vec2> points, const Affine& toWorld,
                  BlendFunc blend = kBlendNormal);

  /// Keeps what `draw` draws inside a rectangle of the world.
  void clipToRect(const Rect& world, const std::function<void()>& draw);
  /// Keeps what `draw` draws to where `drawMask` draws with more alpha than `threshold` (0 to 1), or, if
  /// `inverted`, to everywhere else.
  void clipToMask(const std::function<void()>& drawMask, float threshold, bool inverted,
                  const std::function<void()>& draw);

 private:
  friend class RenderTexture;

  /// What is being drawn into, and through which clips.
  struct Target {
    Canvas* canvas = nullptr;  ///< Null for the window.
    Size size;
    std::optional<Rect> scissor;
    int masks = 0;  ///< Each has one bit of the stencil buffer, from the lowest.
  };

  /// Draws what waits, then turns to `target`.
  void setTarget(const Target& target);
  void drawInto(const Target& target, const std::function<void()>& draw);
  void drawCanvas(Canvas& canvas, const Affine& toWorld, Color tint);
  Image readPixels(const Target& target);

  std::unique_ptr<Batch> batch_;
  Target target_;
  Target frame_;
  std::unique_ptr<Canvas> frameCanvas_;  ///< Takes the frames when there is no window.
  int drawCalls_ = 0;
};

}  // namespace engine
