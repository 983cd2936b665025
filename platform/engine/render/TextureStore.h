#pragma once

#include "engine/render/Image.h"
#include "engine/render/PictureFile.h"

namespace engine {

/// The pixels of a texture: a file's bytes until they are asked about, an image until they are first
/// drawn, and then only in the graphics context.
class TextureStore {
 public:
  explicit TextureStore(PictureFile file) : file_(std::move(file)) {}
  explicit TextureStore(Image image) { take(std::move(image)); }
  /// Room for pixels that are going to be drawn. It needs the context.
  TextureStore(int width, int height);
  ~TextureStore();
  TextureStore(const TextureStore&) = delete;
  TextureStore& operator=(const TextureStore&) = delete;

  unsigned id() const { return id_; }
  bool isOpaque();
  /// The part outside which all is transparent, in fractions from the top-left corner.
  const Rect& visiblePart();

  /// Makes this the texture that is drawn with. Mipmaps cost a third more memory and a fifth more drawing
  /// time on a software renderer, so they are made and used only for drawing it `minified`.
  void bind(bool minified);

 private:
  void decode();
  /// Measures the pixels and premultiplies them, to be sent when they are first drawn.
  void take(Image image);
  void allocate(int width, int height, const Color* pixels);
  /// Sends the pixels to the graphics context, with their smaller copies when they are drawn small.
  void upload(bool withMipmaps);

  std::optional<PictureFile> file_;
  Image waiting_;
  Rect visiblePart_{{0, 0}, {1, 1}};
  unsigned id_ = 0;
  bool opaque_ = false;
  bool hasMipmaps_ = false;
  bool minified_ = false;
};

}  // namespace engine
