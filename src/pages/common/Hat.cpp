/*
 * Changes hats in two legs, off the stage and back to the head, with the picture swapped in
 * between.
 */
#include "pages/common/Hat.h"

namespace fennimo {

Hat::Hat(PLOVA_SkeletonNode& wearer, Vec2 offset, Vec2 offStage)
    : wearer_(&wearer), grip_{"CAPPELLO", offset, true}, offStage_(offStage) {}

void Hat::changeTo(const std::string& picture) {
  stopAllActions();
  if (!getTexture()) return initCappello(picture);
  runAction(sequence(spawn(easeIn(moveTo(1, offStage_), 2), easeIn(repeat(rotateBy(0.5f, -360), 2), 2)),
                     call([this, picture] { initCappello(picture); })));
}

void Hat::initCappello(const std::string& picture) {
  setPicture(picture);
  setRotation(0);
  followBone(*this, *wearer_, grip_);
  // The grip's offset is measured in the hat's own size, so the new picture must be set before the
  // head's point is worked out.
  const Vec2 head = gripPosition(*this, *wearer_, grip_);
  setPosition(offStage_);
  runAction(spawn(easeOut(moveTo(1, head), 2), easeOut(repeat(rotateBy(0.5f, 360), 2), 2)));
}

}  // namespace fennimo
