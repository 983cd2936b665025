#include "engine/scene/NineSliceSprite.h"

#include <algorithm>

#include "engine/render/Grid.h"

namespace engine {
namespace {

/// The cuts along one side. The corners shrink only when there is no room for both.
std::array<GridLine, 4> cuts(float length, float pictureLength, float firstUv, float lastUv) {
  const float corner = std::min(pictureLength / 3, length / 2);
  const float third = (lastUv - firstUv) / 3;
  return {{{0, firstUv}, {corner, firstUv + third}, {length - corner, lastUv - third}, {length, lastUv}}};
}

}  // namespace

void NineSliceSprite::draw(Renderer& renderer, const Affine& toWorld) {
  if (!getTexture()) return;
  const Size box = getContentSize(), picture = getTexture()->size();
  drawGrid(renderer, *getTexture(), cuts(box.width, picture.width, 0, 1),
           cuts(box.height, picture.height, 1, 0), toWorld, displayedTint());
}

}  // namespace engine
