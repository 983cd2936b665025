/*
 * Draws a single rectangle over the layer's content size, in its displayed tint, so a cascading
 * parent fades it too.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/render/Renderer.h"

namespace engine {

ColorLayer::ColorLayer(Color color) {
  setColor(color);
  setOpacity(color.a);
}

void ColorLayer::draw(Renderer& renderer, const Affine& toWorld) {
  renderer.fillRect({{}, getContentSize()}, toWorld, displayedTint());
}

}  // namespace engine
