#include "pages/common/DropInFindPage.h"

namespace fennimo {
namespace {

/// Seconds between one thing's start and the next one's, as they come and as they go.
constexpr float kGap = 0.04f;
constexpr float kFlight = 0.6f;

float stagger(int order) { return kGap * static_cast<float>(order + 1); }

}  // namespace

void dropIn(AssociationObject& thing, int order, Size background) {
  const Vec2 place = thing.getFinalPos();
  thing.setPosition({place.x, 1.5f * background.height});
  thing.runAction(sequence(delay(stagger(order)), backOut(moveTo(kFlight, place))));
}

void dropAway(AssociationObject& thing, int order, float seconds, Size background) {
  const Vec2 away{thing.getFinalPos().x, -0.2f * background.height};
  thing.runAction(sequence(delay(seconds), delay(stagger(order)), backIn(moveTo(kFlight, away))));
}

bool DropInFindPage::nextStep() {
  if (!BalloonFindPage::nextStep()) return false;
  for (int i = 0; const auto& thing : getAssObjectListB()) {
    addToStep(thing);
    dropIn(*thing, i++, sfondoSize());
  }
  if (!dropIn_.sound.empty()) playSound(dropIn_.sound);
  return true;
}

void DropInFindPage::eventAssociationOk(AssociationObject* wanted, AssociationObject* tapped) {
  // A copy of what was asked for stands in for the thing found, and goes with it.
  const RefPtr<Sprite> found = create<Sprite>(wanted->getSpriteFrame());
  if (found) {
    found->setPosition(tapped->getFinalPos());
    addToStep(found);
    found->runAction(
        sequence(repeat(sequence(scaleTo(0.5f, dropIn_.pulse), scaleTo(0.5f, 1)), 3), fadeTo(0.5f, 0)));
  }
  BalloonFindPage::eventAssociationOk(wanted, tapped);
  tapped->setOpacity(0);
  for (int i = 0; const auto& thing : getAssObjectListB()) dropAway(*thing, i++, 2, sfondoSize());
}

}  // namespace fennimo
