/*
 * Measures the texture before moving it into the frame; null gives a zero-sized frame.
 */
#include "engine/render/SpriteFrame.h"

namespace engine {

SpriteFrame SpriteFrame::whole(RefPtr<Texture> texture) {
  const Size size = texture ? texture->size() : Size{};
  return {.texture = std::move(texture), .region = {{}, size}, .size = size};
}

}  // namespace engine
