/*
 * Shows one frame of a texture, stretched to the content size. The picture setters end in
 * `setSpriteFrame`, which also resets the content size, so a stretch set earlier is lost. Whole
 * textures are drawn directly, trimmed or rotated frames by their corners.
 */
#include "engine/scene/Sprite.h"

#include <array>

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

/// The corners of a frame's region in its untrimmed picture.
std::array<Vertex, 4> cornersOf(const SpriteFrame& frame) {
  const Rect place = Rect::around(frame.size.middle() + frame.offset, frame.region.size);
  const Size size = frame.region.size;
  const auto corner = [&](float x, float y) {
    // Texture rows run downwards, hence 1 - y. A rotated frame lies on the sheet turned clockwise
    // by a quarter: one of 30 by 10 takes up 10 by 30 there.
    const Vec2 onSheet = frame.rotated ? Vec2(y * size.height, x * size.width) : size.at(x, 1 - y);
    return Vertex{place.origin + size.at(x, y),
                  (frame.region.origin + onSheet) / frame.texture->size().at(1, 1)};
  };
  return {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
}

}  // namespace

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

Sprite::Sprite(const std::string& file) : Sprite() { lacksPicture_ = !setPicture(file); }

Sprite::Sprite(RefPtr<Texture> texture) : Sprite(SpriteFrame::whole(std::move(texture))) {}

Sprite::Sprite(SpriteFrame frame) : Sprite() {
  // Must be read before the frame is moved away.
  lacksPicture_ = !frame.texture;
  setSpriteFrame(std::move(frame));
}

bool Sprite::setPicture(const std::string& file) {
  auto texture = TextureCache::instance().get(file);
  if (!texture) return false;
  file_ = file;
  setTexture(std::move(texture));
  return true;
}

void Sprite::setTexture(RefPtr<Texture> texture) { setSpriteFrame(SpriteFrame::whole(std::move(texture))); }

void Sprite::setSpriteFrame(SpriteFrame frame) {
  frame_ = std::move(frame);
  setContentSize(frame_.size);
}

void Sprite::draw(Renderer& renderer, const Affine& toWorld) {
  if (!frame_.texture) return;
  const Size box = getContentSize();
  const Vec2 stretch = box.at(flippedX_ ? -1 : 1, flippedY_ ? -1 : 1) / frame_.size.at(1, 1);
  // A flip mirrors about the origin, which therefore moves to the far edge: with a picture 50 wide
  // in a box of 100, x = 50 lands at 100 - 2 * 50 = 0.
  const Affine pictureToWorld =
      toWorld * Affine{{stretch.x, 0}, {0, stretch.y}, box.at(flippedX_, flippedY_)};

  const Rect whole{{}, frame_.texture->size()};
  if (frame_.region == whole && frame_.size == whole.size && !frame_.rotated) {
    renderer.drawTexture(*frame_.texture, whole, pictureToWorld, displayedTint());
  } else {
    renderer.drawQuad(*frame_.texture, cornersOf(frame_), pictureToWorld, displayedTint());
  }
}

RefPtr<Sprite> makeSprite(const std::string& file) {
  // Created empty, since `create` would give null for a file that fails to load.
  auto sprite = create<Sprite>();
  sprite->setPicture(file);
  return sprite;
}

}  // namespace engine
