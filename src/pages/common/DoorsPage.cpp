/*
 * Keeps the doors of a page in doors_, each a closed and an open picture, of which one fades in as
 * the other fades out. A tap and the hint both go through sportelloPressed, which updates all the
 * doors in one pass.
 */
#include "pages/common/DoorsPage.h"

#include <algorithm>

namespace fennimo {
namespace {

constexpr float kFadeSeconds = 0.1f;

/// A picture that is in the middle of a fade is left to finish it.
void fadeLeaf(Node& leaf, bool shown) {
  if (leaf.getNumberOfRunningActions() > 0) return;
  // A leaf has to be visible for its fade in to be seen, while one that fades out is hidden only
  // after reaching 0.
  if (shown) leaf.setVisible(true);
  leaf.runAction(shown ? fadeTo(kFadeSeconds, 255) : sequence(fadeTo(kFadeSeconds, 0), hide()));
}

void setLeaf(Node& leaf, bool shown) {
  // A fade still running would go on changing the opacity set here.
  leaf.stopAllActions();
  leaf.setOpacity(shown ? 255 : 0);
  leaf.setVisible(shown);
}

}  // namespace

Node* DoorsPage::addDoor(Node& parent, const Leaf& closed, const Leaf& open) {
  const auto door = create<PLOVA_TouchObject>(closed.picture);
  if (!door) return nullptr;
  door->setPosition(closed.at);
  door->setSelectorPressed([this](PLOVA_TouchObject* pressed) { sportelloPressed(pressed); });
  doors_.push_back({parent.addChild(door, closed.z), addSprite(parent, open.picture, open.at, open.z)});
  setLeaf(*doors_.back().open, false);
  return door;
}

void DoorsPage::closeDoors() {
  for (const Door& door : doors_) {
    setLeaf(*door.closed, true);
    setLeaf(*door.open, false);
  }
}

void DoorsPage::sportelloPressed(const Node* pressed) {
  for (const Door& door : doors_) {
    const bool opens = door.closed.get() == pressed;
    fadeLeaf(*door.closed, !opens);
    fadeLeaf(*door.open, opens);
  }
  playSound("sportello1.mp3");
}

void DoorsPage::eventShowHint() {
  AssociationObject* object = objectToHint();
  if (!object) return;
  // The box and the position are compared as they stand, which works only while door and object
  // share a parent. An object behind no door gets no hint.
  const auto door = std::ranges::find_if(doors_, [&](const Door& door) {
    return door.closed->getBoundingBox().contains(object->getPosition());
  });
  if (door == doors_.end()) return;
  sportelloPressed(door->closed);
  object->runAction(repeat(hintMove(), 3), kHintTag);
}

}  // namespace fennimo
