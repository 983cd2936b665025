/*
 * Sets up a strip at the page's right edge and lets pieces grow in along it. Scale the strip
 * before offering pieces, because their column is worked out from its bounding box at that moment.
 */
#include "templates/SideStrip.h"

#include <algorithm>

namespace fennimo {

Sprite* addSideStrip(ActivityPage& page, const std::string& file) {
  return addSprite(page, file, page.getScreenSize().at(1, 0), 0, {1, 0});
}

void scaleSideStrip(Node& strip, float scale) {
  strip.setScale(scale);
  // Must follow `setScale`, which sets both axes.
  if (isExtraWideScreen()) strip.setScaleX(1.3f * scale);
}

float fitOnStrip(const Node& piece, float width, float height) {
  const Size size = piece.getContentSize();
  if (size.width > size.height && width > 0) return width / size.width;
  return size.height > 0 ? height / size.height : 1;
}

void offerOnStrip(ActivityPage& page, const Node& strip, const AssociationObjects& pieces, int count,
                  const std::function<float(const AssociationObject&)>& scaleOf) {
  const Size screen = page.getScreenSize();
  const float x = screen.width - strip.getBoundingBox().size.width * (isExtraWideScreen() ? 0.55f : 0.5f);
  count = std::min(count, static_cast<int>(std::ssize(pieces)));
  for (int i = 0; i < count; ++i) {
    AssociationObject* piece = page.addChild(pieces[i]);
    piece->setScale(0);
    // Each piece is centred in an equal share of the height, from the bottom up: three on a screen
    // 900 high stand at 150, 450 and 750.
    piece->setPosition(x, screen.height * (i + 0.5f) / count);
    piece->runAction(sequence(delay(1), scaleTo(0.5f, scaleOf(*piece))));
  }
  page.runAction(sequence(delay(1), soundEffect("slide_whistle_up.mp3")));
}

}  // namespace fennimo
