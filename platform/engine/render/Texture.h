#pragma once

#include <memory>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Image;
class TextureStore;
struct PictureFile;

/// A picture ready to be drawn. It needs no graphics context until it is drawn, and it is filtered to suit
/// whatever scale it is drawn at.
class Texture : public RefCounted {
 public:
  /// An empty image makes no texture.
  explicit Texture(Image image);
  /// Decoded when it comes near showing, so that what stays far off screen costs neither time nor memory.
  explicit Texture(PictureFile file);
  ~Texture() override;
  bool init() override { return !size_.isEmpty(); }

  /// In pixels.
  Size size() const { return size_; }
  /// Starts decoding on a worker, for a picture that is sure to show soon.
  void prefetch();

 private:
  friend class Renderer;

  Size size_;
  std::unique_ptr<TextureStore> store_;
};

}  // namespace engine
