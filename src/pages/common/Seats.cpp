/*
 * Picks a cast for a seat's categories, makes its character and sets it on the seat, from which it
 * can be fetched again. The last functions supply the movements for leaving and for the
 * celebration.
 */
#include "pages/common/Seats.h"

#include <algorithm>

#include "core/effects/Mascots.h"
#include "engine/base/Random.h"

namespace fennimo {

const Cast* castOf(std::span<const Cast> casts, const std::vector<int>& categories) {
  const Cast* found = nullptr;
  for (const Cast& cast : casts) {
    // The search goes on after a match, so a later cast overrides an earlier one.
    if (std::ranges::find(categories, cast.category) != categories.end()) found = &cast;
  }
  return found;
}

RefPtr<BruminoObject> makeCharacter(const Cast& cast, float scale) {
  const auto character = makeMascot(cast.skeleton + ".skel", cast.skeleton + ".atlas", randomOf(cast.skins));
  character->setScale(scale);
  return character;
}

void seat(AssociationObject& seat, RefPtr<BruminoObject> character) {
  seat.setOpacity(0);
  character->setPosition(seat.getContentSize().middle());
  seat.addChild(character, 1)->startFSM();
}

BruminoObject* characterOn(const AssociationObject& seat) {
  // Looks at the first child only, so anything else on a seat must be added after the character.
  if (seat.getChildren().empty()) return nullptr;
  return dynamic_cast<BruminoObject*>(seat.getChildren().front().get());
}

// Takes 3.5 s in all: 2.5 waiting, then 1 sinking.
ActionPtr sinkOnceServed(Vec2 to) { return sequence(delay(2.5f), easeIn(moveTo(1.f, to), 2), removeSelf()); }

void comeUp(BruminoObject& mascot, Vec2 at, float depth) {
  mascot.setPosition(at - Vec2(0, depth));
  mascot.startFSM();
  mascot.runAction(moveTo(1.f, at));
}

}  // namespace fennimo
