#include "engine/render/TextureStore.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <glm/common.hpp>

#include "engine/base/Log.h"
#include "engine/render/Mipmaps.h"
#include "engine/render/Premultiply.h"
#include "engine/sdl/Graphics.h"

namespace engine {
namespace {

/// How many pixels filtering may smear a picture beyond its last visible one.
constexpr int kSmear = 4;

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
  if (right == 0) return {};
  const Vec2 whole = image.size().at(1, 1);
  const Vec2 from = glm::max(Vec2(left - kSmear, top - kSmear) / whole, 0.f);
  const Vec2 to = glm::min(Vec2(right + kSmear, bottom + kSmear) / whole, 1.f);
  return {from, {to.x - from.x, to.y - from.y}};
}

}  // namespace

void TextureStore::decode() {
  if (!file_) return;
  auto image = Image::decode(file_->bytes);
  if (!image) reportBadAsset(file_->name, "is not a picture");
  file_.reset();
  take(image ? std::move(*image) : Image(1, 1));
}

void TextureStore::take(Image image) {
  waiting_ = std::move(image);
  opaque_ = std::ranges::all_of(waiting_.pixels(), [](Color pixel) { return pixel.a == 255; });
  if (opaque_) return;
  visiblePart_ = findVisiblePart(waiting_);
  for (Color& pixel : waiting_.pixels()) {
    if (pixel.a < 255 && pixel != kTransparent) pixel = premultiplied(pixel);
  }
}

TextureStore::TextureStore(int width, int height) { allocate(width, height, nullptr); }

TextureStore::~TextureStore() {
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
  if (!id_) upload(minified);
  glBindTexture(GL_TEXTURE_2D, id_);
  if (minified == minified_) return;
  minified_ = minified;
  // Only a texture first drawn at full size comes here without its smaller copies, which the software
  // renderer makes slowly.
  if (!hasMipmaps_) glGenerateMipmap(GL_TEXTURE_2D);
  hasMipmaps_ = true;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minified ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

void TextureStore::allocate(int width, int height, const Color* pixels) {
  glGenTextures(1, &id_);
  glBindTexture(GL_TEXTURE_2D, id_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void TextureStore::upload(bool withMipmaps) {
  allocate(waiting_.width(), waiting_.height(), waiting_.pixels().data());
  if (withMipmaps) {
    Image smaller = std::move(waiting_);
    for (int level = 1; smaller.width() > 1 || smaller.height() > 1; ++level) {
      smaller = halved(smaller);
      glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, smaller.width(), smaller.height(), 0, GL_RGBA,
                   GL_UNSIGNED_BYTE, smaller.pixels().data());
    }
    hasMipmaps_ = true;
  }
  waiting_ = {};
}

}  // namespace engine
