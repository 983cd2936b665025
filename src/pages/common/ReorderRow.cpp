#include "pages/common/ReorderRow.h"

#include <algorithm>

#include "core/Sounds.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"

namespace fennimo {

void ReorderRow::setPieces(Nodes pieces) {
  pieces_ = std::move(pieces);
  homes_.clear();
  for (int place = 0; const auto& piece : pieces_) {
    piece->setTag(place++);
    homes_.push_back(piece->getPosition());
  }
  held_ = touchId_ = -1;
}

void ReorderRow::shuffle() {
  const int n = std::ssize(pieces_);
  if (n < 2) return;
  const Nodes before = pieces_;
  do {
    for (int j = 0; j < n - 1; ++j) std::swap(pieces_[j], pieces_[j + randomBelow(n - j)]);
  } while (pieces_ == before);
}

bool ReorderRow::isInOrder() const {
  for (int place = 0; const auto& piece : pieces_) {
    if (piece->getTag() != place++) return false;
  }
  return true;
}

Vec2 ReorderRow::inRow(const Touch& touch) const {
  const Node* parent = pieces_.empty() ? nullptr : pieces_.front()->getParent();
  return parent ? parent->convertToNodeSpace(touch.location) : touch.location;
}

bool ReorderRow::take(const Touch& touch) {
  if (isHolding()) return false;
  const Vec2 at = inRow(touch);
  const auto under =
      std::ranges::find_if(pieces_, [&](const auto& piece) { return piece->getBoundingBox().contains(at); });
  if (under == pieces_.end()) return false;
  held_ = static_cast<int>(under - pieces_.begin());
  touchId_ = touch.id;
  Node& piece = **under;
  // A piece caught while it slides would otherwise add the rest of its slide to the finger's moves.
  piece.stopAllActions();
  piece.setLocalZOrder(piece.getLocalZOrder() + 1);
  return true;
}

void ReorderRow::follow(const Touch& touch) {
  if (isHolding() && touch.id == touchId_) pieces_[held_]->setPositionX(inRow(touch).x);
}

bool ReorderRow::pushNeighbour() {
  if (!isHolding()) return false;
  const Node& held = *pieces_[held_];
  const float halfWidth = held.getBoundingBox().size.width / 2;
  const float x = held.getPosition().x;
  for (int place = 0; place < std::ssize(pieces_); ++place) {
    if (place == held_ || pieces_[place]->getNumberOfRunningActions() > 0) continue;
    const bool passedRight = place == held_ + 1 && x + halfWidth > homes_[place].x;
    const bool passedLeft = place == held_ - 1 && x - halfWidth < homes_[place].x;
    if (passedRight || passedLeft) {
      swapWith(place);
      return true;
    }
  }
  return false;
}

void ReorderRow::swapWith(int place) {
  pieces_[place]->runAction(moveTo(kSlideSeconds, homes_[held_]));
  std::swap(pieces_[place], pieces_[held_]);
  held_ = place;
  playSound("tap2_fase1.mp3");
}

bool ReorderRow::letGo(const Touch& touch) {
  if (!isHolding() || touch.id != touchId_) return false;
  Node& piece = *pieces_[held_];
  piece.runAction(moveTo(kSlideSeconds, homes_[held_]));
  piece.setLocalZOrder(piece.getLocalZOrder() - 1);
  held_ = touchId_ = -1;
  return true;
}

}  // namespace fennimo
