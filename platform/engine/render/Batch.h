#pragma once

#include <vector>

#include "engine/render/Program.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

/// Gathers triangles for as long as they look alike, and draws them in one call.
class Batch {
 public:
  /// What the triangles of one draw call share.
  struct Look {
    TextureStore* texture = nullptr;  ///< Null for plain colour.
    BlendFunc blend;
    bool minified = false;

    bool operator==(const Look&) const = default;
  };

  Batch();

  /// Positions are pixels of a target of `size`. Triangles wholly outside `visible` are dropped.
  void setView(Size size, const Rect& visible);
  /// From now on pixels with no more alpha than `threshold` are left out; none are, without one.
  void setAlphaThreshold(std::optional<float> threshold);

  /// `owner`, if any, is kept alive until the triangles are drawn.
  void add(Look look, Texture* owner, std::span<const Vertex> vertices,
           std::span<const std::uint16_t> indices, const Affine& toWorld, Color tint);
  void drawPoints(Program& program, const Look& look, std::span<const Vec2> points, const Affine& toWorld);
  void flush();
  /// Whether anything drawn within `bounds` could be seen.
  bool shows(const Rect& bounds, const Affine& toWorld, Color tint) const {
    return tint.a > 0 && visible_.intersects(toWorld.bounds(bounds));
  }
  /// Whether what is drawn within `bounds`, seen or not, lies within half a view of what can be seen: a
  /// scroll or a fade may soon show it.
  bool isNear(const Rect& bounds, const Affine& toWorld) const {
    return nearby_.intersects(toWorld.bounds(bounds));
  }

  /// How many there have ever been.
  unsigned drawCalls() const { return drawCalls_; }

 private:
  struct Corner {
    Vec2 position;  ///< In clip space.
    Vec2 uv;
    Color color;  ///< Premultiplied.
  };

  /// Sets OpenGL up for one draw call; false if there can be none.
  bool prepare(Program& program, const Look& look);

  Program textured_;
  Program plain_;
  Program texturedMask_;
  Program plainMask_;
  bool masking_ = false;
  Affine worldToClip_;
  Rect visible_;
  Rect nearby_;
  Look look_;
  RefPtr<Texture> owner_;
  std::vector<Corner> corners_;
  std::vector<std::uint16_t> indices_;
  unsigned drawCalls_ = 0;
};

}  // namespace engine
