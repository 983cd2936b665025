/*
 * Adapts the falling-object game to eggs: update lets go of those that sink too low, and a
 * collision swaps an egg for a copy in the basket.
 */
#include "pages/farm/PioggiaUovaPage.h"

#include <box2d/b2_body.h>

namespace fennimo {
namespace {

/// In world units above the basket's middle. An egg that has sunk lower can no longer be caught.
constexpr float kRimHeight = 1.5f;

}  // namespace

bool PioggiaUovaPage::init() {
  if (!PioggiaBasePage::init()) return false;
  trackScreen("Pioggia Farm");
  return true;
}

void PioggiaUovaPage::update(float seconds) {
  PioggiaBasePage::update(seconds);
  const float rim = getRubeNode()->getCorpoOmbrello()->GetPosition().y + kRimHeight;
  for (PersonaggioRube& egg : getRubeNode()->getPersonaggi()) {
    // The rim is measured anew in each update because the basket's body can move.
    if (egg.getCorpo()->GetPosition().y < rim) egg.fallThrough();
  }
}

void PioggiaUovaPage::eventPersonaggioCollide(PersonaggioRube* egg) {
  egg->getSprite()->setOpacity(0);
  Sprite& basket = *getRubeNode()->getSpriteOmbrello();
  Vec2 place = basket.convertToNodeSpace(getRubeNode()->getPositionCorpo(egg->getCorpo()));
  const Vec2 left = pointInContent(basket, 0.2f, 0.95f), right = pointInContent(basket, 0.85f, 0.95f);
  if (place.x < left.x) place = left;
  if (place.x > right.x) place = right;
  // Box2D angles are counterclockwise radians, so 0.5 becomes about -28.6 degrees. At z -1 the
  // copy lies behind the basket's picture.
  addSprite(basket, pictureOf(*egg), place, -1)->setRotation(-toDegrees(egg->getCorpo()->GetAngle()));
}

}  // namespace fennimo
