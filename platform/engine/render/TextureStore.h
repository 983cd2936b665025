#pragma once

#include <future>

#include "engine/render/Image.h"
#include "engine/render/PictureFile.h"

namespace engine {

/// The pixels of a texture: a file's bytes until they are asked about or about to show, an image until
/// they are first drawn, and then only in the graphics context.
class TextureStore {
 public:
  explicit TextureStore(PictureFile file) : file_(std::move(file)) {}
  explicit TextureStore(Image image);
  /// Room for pixels that are going to be drawn. It needs the context.
  TextureStore(int width, int height);
  ~TextureStore();
  TextureStore(const TextureStore&) = delete;
  TextureStore& operator=(const TextureStore&) = delete;

  unsigned id() const { return id_; }
  bool isOpaque();
  /// The part outside which all is transparent, in fractions from the top-left corner.
  const Rect& visiblePart();

  /// Starts decoding on a worker, for a picture that may soon show, and soon show `minified`.
  void prefetch(bool minified = false);

  /// Makes this the texture that is drawn with. Mipmaps cost a third more memory and a fifth more drawing
  /// time on a software renderer, so they are made and used only for drawing it `minified`.
  void bind(bool minified);

 private:
  /// Pixels ready to be sent: premultiplied, and measured for what they hide. Made on any thread.
  struct Pixels {
    static Pixels of(Image image);
    Image image;
    bool opaque = false;
    Rect visiblePart{{0, 0}, {1, 1}};
  };

  /// Decodes a file's bytes; none when they are not a picture. On any thread.
  static std::optional<Pixels> prepared(std::string_view bytes);
  void decode();
  void take(Pixels pixels);
  /// Makes the mipmaps of pixels already sent, from what the graphics context reads back of them.
  void makeMipmapsLate();
  void allocate(int width, int height, const Color* pixels);
  /// Sends the pixels to the graphics context, with their smaller copies when they are drawn small.
  void upload(bool withMipmaps);
  void uploadMipmaps(Image full);

  std::optional<PictureFile> file_;
  std::future<std::optional<Pixels>> decoding_;
  Image waiting_;
  int width_ = 0;
  int height_ = 0;
  Rect visiblePart_{{0, 0}, {1, 1}};
  unsigned id_ = 0;
  bool opaque_ = false;
  bool hasMipmaps_ = false;
  /// Whether a part that does not show yet will be drawn small: a skeleton coming into view shows a few of
  /// its parts at first, which may not need the mipmaps that the others will.
  bool willBeMinified_ = false;
  bool minified_ = false;
};

}  // namespace engine
