/*
 * Carries a picture through its stages: file bytes are decoded, perhaps on a worker, into
 * premultiplied pixels, which the first bind sends to the graphics context and lets go of. Asking
 * about the pixels or binding forces the decoding, and waits for the worker if it has begun.
 * Smaller copies are made at upload when small drawing is expected, or else at the first bind that
 * needs them.
 */
#include "engine/render/TextureStore.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <glm/common.hpp>

#include "engine/base/Log.h"
#include "engine/base/Workers.h"
#include "engine/render/Mipmaps.h"
#include "engine/render/Premultiply.h"
#include "engine/sdl/Graphics.h"

namespace engine {
namespace {

/// How many pixels filtering may smear a picture beyond its last visible one.
constexpr int kSmear = 4;

// Finds the box around all pixels that are not fully transparent, widens it by the smear and cuts
// it at the edges. In a picture of 100 by 50 with visible columns 10 to 19 and rows 0 to 9, it
// runs from (0.06, 0) to (0.24, 0.28).
Rect findVisiblePart(const Image& image) {
  int left = image.width(), right = 0, top = image.height(), bottom = 0;
  for (int y = 0; y < image.height(); ++y) {
    int first = 0, end = image.width();
    while (first < end && image.at(first, y).a == 0) ++first;
    if (first == end) continue;
    while (image.at(end - 1, y).a == 0) --end;
    left = std::min(left, first);
    right = std::max(right, end);
    top = std::min(top, y);
    bottom = y + 1;
  }
  // A row that shows has an `end` of at least 1, so 0 means that no row did.
  if (right == 0) return {};
  const Vec2 whole = image.size().at(1, 1);
  const Vec2 from = glm::max(Vec2(left - kSmear, top - kSmear) / whole, 0.f);
  const Vec2 to = glm::min(Vec2(right + kSmear, bottom + kSmear) / whole, 1.f);
  return {from, {to.x - from.x, to.y - from.y}};
}

}  // namespace

TextureStore::Pixels TextureStore::Pixels::of(Image image) {
  Pixels pixels{.image = std::move(image)};
  pixels.opaque = std::ranges::all_of(pixels.image.pixels(), [](Color pixel) { return pixel.a == 255; });
  // The default visible part is already the whole picture, and full alpha leaves nothing to
  // premultiply.
  if (pixels.opaque) return pixels;
  pixels.visiblePart = findVisiblePart(pixels.image);
  for (Color& pixel : pixels.image.pixels()) {
    if (pixel.a < 255 && pixel != kTransparent) pixel = premultiplied(pixel);
  }
  return pixels;
}

std::optional<TextureStore::Pixels> TextureStore::prepared(std::string_view bytes) {
  auto image = Image::decode(bytes);
  return image ? std::optional(Pixels::of(std::move(*image))) : std::nullopt;
}

TextureStore::TextureStore(Image image) { take(Pixels::of(std::move(image))); }

void TextureStore::prefetch(bool minified) {
  // Noted even when decoding has already begun, since it is the upload that reads it.
  willBeMinified_ = willBeMinified_ || minified;
  if (!file_ || decoding_.valid()) return;
  // The bytes move into the task, so from here on only the future can give the pixels. `file_`
  // stays set as the sign that they are still to be collected.
  decoding_ = Workers::run([bytes = std::move(file_->bytes)] { return prepared(bytes); });
}

void TextureStore::decode() {
  if (!file_) return;
  auto pixels = decoding_.valid() ? decoding_.get() : prepared(file_->bytes);
  // A bad picture becomes a single pixel, so that there is still something to bind. As `file_`
  // goes either way, it is reported once.
  if (!pixels) reportBadAsset(file_->name, "is not a picture");
  file_.reset();
  take(pixels ? std::move(*pixels) : Pixels::of(Image(1, 1)));
}

void TextureStore::take(Pixels pixels) {
  waiting_ = std::move(pixels.image);
  opaque_ = pixels.opaque;
  visiblePart_ = pixels.visiblePart;
}

TextureStore::TextureStore(int width, int height) : width_(width), height_(height) {
  allocate(width, height, nullptr);
}

TextureStore::~TextureStore() {
  // GL calls need a context, so nothing is deleted once it has closed.
  if (id_ && Graphics::isOpen()) glDeleteTextures(1, &id_);
}

bool TextureStore::isOpaque() {
  decode();
  return opaque_;
}

const Rect& TextureStore::visiblePart() {
  decode();
  return visiblePart_;
}

void TextureStore::bind(bool minified) {
  decode();
  if (!id_) upload(minified || willBeMinified_);
  glBindTexture(GL_TEXTURE_2D, id_);
  // The filter belongs to the texture and is changed only when the kind of drawing changes.
  // `minified_` starts out false to match the filter that `allocate` sets.
  if (minified == minified_) return;
  minified_ = minified;
  // Only a texture first drawn at full size comes here without its smaller copies. The software renderer
  // takes ten times as long to make them itself.
  if (!hasMipmaps_) makeMipmapsLate();
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minified ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

void TextureStore::allocate(int width, int height, const Color* pixels) {
  glGenTextures(1, &id_);
  glBindTexture(GL_TEXTURE_2D, id_);
  // GL's default filter expects mipmaps, and a texture without them would be incomplete. In OpenGL
  // ES 2, sizes that are not powers of two also need the clamping.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void TextureStore::upload(bool withMipmaps) {
  // The size is kept because reading the pixels back needs it after the image is gone.
  width_ = waiting_.width();
  height_ = waiting_.height();
  allocate(width_, height_, waiting_.pixels().data());
  if (withMipmaps) uploadMipmaps(std::move(waiting_));
  waiting_ = {};
}

void TextureStore::uploadMipmaps(Image smaller) {
  glBindTexture(GL_TEXTURE_2D, id_);
  // Mipmap filtering needs every level down to 1 by 1: 4 by 2 pixels are followed by 2 by 1 and 1
  // by 1.
  for (int level = 1; smaller.width() > 1 || smaller.height() > 1; ++level) {
    smaller = halved(smaller);
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, smaller.width(), smaller.height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, smaller.pixels().data());
  }
  hasMipmaps_ = true;
}

// OpenGL ES 2 cannot read a texture directly, so it is attached to a temporary framebuffer. The
// one in use before is bound again afterwards, or the drawing under way would land in the wrong
// place. What comes back is premultiplied already and can be halved as it is.
void TextureStore::makeMipmapsLate() {
  Image pixels(width_, height_);
  GLint drawingInto = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawingInto);
  GLuint reader = 0;
  glGenFramebuffers(1, &reader);
  glBindFramebuffer(GL_FRAMEBUFFER, reader);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id_, 0);
  const bool readable = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (readable) glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.pixels().data());
  glBindFramebuffer(GL_FRAMEBUFFER, drawingInto);
  glDeleteFramebuffers(1, &reader);
  glBindTexture(GL_TEXTURE_2D, id_);
  if (readable) {
    uploadMipmaps(std::move(pixels));
  } else {
    glGenerateMipmap(GL_TEXTURE_2D);
    hasMipmaps_ = true;
  }
}

}  // namespace engine
