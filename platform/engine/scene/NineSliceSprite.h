#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A sprite of a whole picture, cut into thirds both ways. Its content size stretches only the middle
/// thirds, so the corners keep their shape.
class NineSliceSprite : public Sprite {
 public:
  using Sprite::Sprite;

  void draw(Renderer& renderer, const Affine& toWorld) override;
};

}  // namespace engine
