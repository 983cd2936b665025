#pragma once

#include <optional>

#include "engine/render/TextureStore.h"

namespace engine {

/// A texture that can be drawn into, bottom row first. It takes no room until it is first bound.
class Canvas {
 public:
  /// `size` is in whole pixels.
  explicit Canvas(Size size) : size_(size) {}
  ~Canvas();

  Size size() const { return size_; }
  /// Null while the canvas has never been bound.
  TextureStore* texture() { return texture_ ? &*texture_ : nullptr; }

  /// Makes this what OpenGL draws into and reads from.
  void bind();
  /// Makes the canvas, which must be bound, transparent.
  void clear();
  /// Gives the canvas, which must be bound, a stencil buffer unless it has one.
  void requireStencil();
  /// How deep a stencil buffer the device gives it.
  int stencilBits();

 private:
  Size size_;
  std::optional<TextureStore> texture_;
  unsigned framebuffer_ = 0;
  unsigned stencil_ = 0;
};

}  // namespace engine
