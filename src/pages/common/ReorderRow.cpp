/*
 * Keeps two parallel lists: the places stay fixed in the order of `add`, while the pieces change
 * index as they are shuffled or pushed aside. A touch picks a piece, drags move it sideways, and
 * `update` compares its edge with the neighbouring places and swaps list entries. The index of the
 * held piece follows each swap, so `release` knows which place to send it to. Solving is judged
 * from the list order and the tags, not from where the pieces are on screen.
 */
#include "pages/common/ReorderRow.h"

#include <algorithm>

#include "core/Motion.h"
#include "core/Sounds.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"

namespace fennimo {
namespace {

constexpr float kGlideSeconds = 0.2f;

}  // namespace

void ReorderRow::add(Node& piece) {
  pieces_.emplace_back(&piece);
  places_.push_back(piece.getPosition());
}

void ReorderRow::clear() {
  pieces_.clear();
  places_.clear();
  held_ = -1;
  touchId_ = -1;
}

// A piece with tag 2 fits place 0 if it looks like the piece whose tag is 0, wherever that one
// stands now.
bool ReorderRow::fits(const Node& piece, int place) const {
  if (piece.getTag() == place) return true;
  if (!alike_) return false;
  const auto own = std::ranges::find(pieces_, place, &Node::getTag);
  return own != pieces_.end() && alike_(piece, **own);
}

// Compares each piece with the first only, so `alike_` has to be consistent across the row. False
// when no `alike_` is set.
bool ReorderRow::allAlike() const {
  return alike_ &&
         std::ranges::all_of(pieces_, [&](const auto& piece) { return alike_(*piece, *pieces_.front()); });
}

bool ReorderRow::canAllBeTaken() const {
  return std::ranges::none_of(pieces_,
                              [](const auto& piece) { return piece->getBoundingBox().size.isEmpty(); });
}

bool ReorderRow::isSolved() const {
  for (int place = 0; place < std::ssize(pieces_); ++place) {
    if (!fits(*pieces_[place], place)) return false;
  }
  return true;
}

void ReorderRow::shuffle(Placing placing) {
  const int count = std::ssize(pieces_);
  // One piece has nowhere else to go.
  if (count >= 2) {
    // Twins that trade places would leave it reading right.
    const bool canReadWrong = !allAlike();
    bool moved = false;
    // When all look alike the row reads right in any order, and waiting for a wrong one would
    // never end.
    while (!moved || (canReadWrong && isSolved())) {
      moved = false;
      for (int j = 0; j < count; ++j) {
        const int r = randomBelow(count - j);
        std::swap(pieces_[j], pieces_[j + r]);
        // A nonzero `r` puts another piece at place `j`, which later steps leave alone, so one is
        // enough to prove a change.
        moved = moved || r != 0;
      }
    }
  }
  if (placing == Placing::Later) return;
  for (int place = 0; place < count; ++place) {
    // A move still running would carry the piece off its new place.
    pieces_[place]->stopAllActions();
    pieces_[place]->setPosition(places_[place]);
  }
}

bool ReorderRow::pick(const Touch& touch) {
  if (held_ >= 0 || pieces_.empty()) return false;
  const Vec2 location = pieces_.front()->getParent()->convertToNodeSpace(touch.location);
  const auto touched = std::ranges::find_if(
      pieces_, [&](const RefPtr<Node>& piece) { return piece->getBoundingBox().contains(location); });
  if (touched == pieces_.end()) return false;
  Node& piece = **touched;
  // A glide home would carry on under the finger.
  piece.stopAllActions();
  // `release` takes this step back, so the two must stay paired.
  piece.setLocalZOrder(piece.getLocalZOrder() + 1);
  held_ = static_cast<int>(touched - pieces_.begin());
  touchId_ = touch.id;
  return true;
}

void ReorderRow::drag(const Touch& touch) {
  if (held_ < 0 || touch.id != touchId_) return;
  Node& piece = *pieces_[held_];
  piece.setPositionX(piece.getParent()->convertToNodeSpace(touch.location).x);
}

void ReorderRow::update() {
  if (held_ < 0) return;
  const Node& piece = *pieces_[held_];
  const float halfWidth = piece.getBoundingBox().size.width / 2;
  for (int place = 0; place < std::ssize(pieces_); ++place) {
    // `exchange` adds its move without stopping an earlier one, so a neighbour still gliding has
    // to wait.
    if (place == held_ || !isStill(*pieces_[place])) continue;
    // The leading edge decides: with places at x 200 and 300 and a piece 100 wide held at the
    // first, the swap comes once its x passes 250.
    if ((place == held_ + 1 && piece.getPositionX() + halfWidth > places_[place].x) ||
        (place == held_ - 1 && piece.getPositionX() - halfWidth < places_[place].x)) {
      return exchange(place);
    }
  }
}

void ReorderRow::exchange(int place) {
  // Reads the gap's place before `held_` changes; the held piece itself stays under the finger.
  pieces_[place]->runAction(moveTo(kGlideSeconds, places_[held_]));
  std::swap(pieces_[place], pieces_[held_]);
  held_ = place;
  playSound("tap2_fase1.mp3");
}

bool ReorderRow::release(const Touch& touch) {
  if (held_ < 0 || touch.id != touchId_) return false;
  Node& piece = *pieces_[held_];
  runInstead(piece, moveTo(kGlideSeconds, places_[held_]));
  piece.setLocalZOrder(piece.getLocalZOrder() - 1);
  held_ = -1;
  touchId_ = -1;
  return true;
}

}  // namespace fennimo
