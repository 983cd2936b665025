/*
 * A piece rests on the map until a finger lifts it; then `drag_` carries a copy while the hidden
 * original keeps its entry in `pieces_`. Letting go either feeds the first mascot under the copy,
 * which removes the piece and starts another at the same place, or sends the copy back. `pieces_`
 * lists what the map holds now, so it serves both the search under the finger and the choice of a
 * new picture.
 */
#include "menus/MapFood.h"

#include <algorithm>

#include "core/Layout.h"
#include "core/Sounds.h"
#include "core/effects/FeedEffect.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"

namespace fennimo {

void MapFood::createMainObj(const configMainObjectPosition& place) {
  std::vector<std::string> spare;
  for (const configMainObject& object : objects_) {
    // With three pictures in a category and two of them on the map, only the third is spare.
    if (object.cat == place.cat && std::ranges::count(pieces_, object.file, &Piece::file) == 0)
      spare.push_back(object.file);
  }
  if (spare.empty()) return;

  const std::string& file = randomOf(spare);
  Node* sprite = addSprite(map_, file, Vec2(place.posX, place.posY), place.zorder);
  sprite->setTag(place.cat);
  sprite->setScale(0);
  sprite->runAction(sequence(delay(2), elasticOut(scaleTo(1, 1), 0.5f)));
  pieces_.push_back({sprite, file, place});
}

bool MapFood::pickUp(const Touch& touch) {
  if (isCarried()) return false;
  const auto piece = std::ranges::find_if(
      pieces_, [&](const Piece& each) { return each.sprite->containsWorldPoint(touch.location); });
  if (piece == pieces_.end()) return false;
  if (!drag_.lift(menu_, *piece->sprite, {.picture = piece->file, .scale = map_.getScale()}, touch))
    return false;
  // It may have been caught while popping up or flying back.
  piece->sprite->stopAllActions();
  piece->sprite->setPosition(piece->place.posX, piece->place.posY);
  piece->sprite->setScale(1);
  piece->sprite->setVisible(false);
  playSound("detach.mp3");
  return true;
}

void MapFood::drop(const std::vector<RefPtr<BruminoObject>>& mascots) {
  // A mascot counts as covered when its position, a single point, lies in the copy's box;
  // overlapping its outline is not enough.
  const Rect covered = drag_.copy()->getWorldBoundingBox();
  for (const auto& mascot : mascots) {
    if (covered.contains(map_.convertToWorldSpace(mascot->getPosition()))) return feed(*mascot);
  }
  drag_.flyBack({.aboveSiblings = false});
}

void MapFood::feed(BruminoObject& mascot) {
  mascot.handleInput(INPUT_CLOSE_MOUTH_CHEWING);
  mascot.nextInput(INPUT_CHEW_OK);
  playFeedEffect(menu_, mascot);

  const auto eaten = std::ranges::find_if(
      pieces_, [this](const Piece& each) { return each.sprite.get() == drag_.original(); });
  // The place is copied out because the erase destroys the piece that holds it. The erase in turn
  // comes before `createMainObj`, so that the eaten picture is spare again and may grow back.
  const configMainObjectPosition place = eaten->place;
  eaten->sprite->removeFromParent();
  pieces_.erase(eaten);
  drag_.discard();
  createMainObj(place);
}

}  // namespace fennimo
