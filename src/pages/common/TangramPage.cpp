#include "pages/common/TangramPage.h"

namespace fennimo {

void TangramPage::addTangram(const Tangram& tangram) {
  scaffolding_.emplace_back(addTray(tangram.bar));
  // The pieces on offer came before the bar, and must draw above it.
  for (const auto& piece : assObjectListA_) {
    if (piece->getParent()) piece->setLocalZOrder(0);
  }
  scaffolding_.emplace_back(addProp(tangram.base, tangram.position, 0, tangram.anchor));
  figure_ = addProp(tangram.figure, tangram.position, 1, tangram.anchor);
  figure_->setOpacity(0);
  for (const auto& marker : assObjectListB_) marker->setOpacity(0);
  if (hasGameEnded()) revealFigure();
}

Vec2 TangramPage::basePoint(std::span<const Vec2> points, int firstKey, int key) {
  const int index = key - firstKey;
  return index >= 0 && index < std::ssize(points) ? points[index] : Vec2{0, 0};
}

void TangramPage::eventAssociationOk(AssociationObject* a, AssociationObject* b) {
  scaffolding_.emplace_back(addProp(a->getFileName(), b->getFinalPos()));
  AssociationPuzzleStickerPage::eventAssociationOk(a, b);
}

void TangramPage::eventGameEnded() {
  AssociationPuzzleStickerPage::eventGameEnded();
  // Without data the game ends in the template's `init`, before there is a figure.
  if (figure_) revealFigure();
}

void TangramPage::revealFigure() {
  figure_->runAction(fadeIn(1));
  for (const auto& node : scaffolding_) node->runAction(fadeOut(1));
  playSound("puff.mp3");
}

}  // namespace fennimo
