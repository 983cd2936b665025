#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// A layer filled with the node's colour and opacity.
class ColorLayer : public Layer {
 public:
  explicit ColorLayer(Color color);

  void draw(Renderer& renderer, const Affine& toWorld) override;
};

}  // namespace engine
