#pragma once

#include <functional>
#include <memory>

#include "engine/render/Image.h"
#include "engine/scene/Node.h"

namespace engine {

class Canvas;

/// A picture that can be drawn into at any time, even during a frame or inside another one's drawing, and
/// that keeps what is drawn. It starts transparent. As a node it shows the picture, anchored at its middle.
class RenderTexture : public Node {
 public:
  /// In pixels, cut to whole ones; with none, `create` gives null.
  explicit RenderTexture(Size size);
  ~RenderTexture() override;
  bool init() override;

  /// Whether this device can clip to masks while it draws into a picture, for which it needs 8 stencil bits.
  static bool supportsMasks();

  /// Has `draw` draw into the picture, whose bottom-left corner is the origin of the world meanwhile.
  void paint(const std::function<void(Renderer&)>& draw);
  /// Draws `node` and its children at once, as if the picture were its parent and lay at `parentToPicture`.
  void paint(Node& node, const Affine& parentToPicture = {});
  void clear();
  /// The picture as it is now. `Image::save` makes a file of it.
  Image toImage();

  void draw(Renderer& renderer, const Affine& toWorld) override;

 private:
  std::unique_ptr<Canvas> canvas_;
};

}  // namespace engine
