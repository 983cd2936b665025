#include "pages/restaurant/AssociationFornoPage.h"

namespace fennimo {
namespace {

/// The middles of the oven's two mouths, in fractions of its size.
constexpr Vec2 kMouths[] = {{0.5f, 0.6f}, {0.5f, 0.22f}};

}  // namespace

bool AssociationFornoPage::init() {
  if (!AssociationPage::init()) return false;
  playTheme("maintheme_1.mp3");
  loadSfondo();
  addWaiter({.skeleton = "skin_QUADRATO_Restaurant",
             .skin = "maiale variant",
             .scale = 0.3f,
             .at = {0.22f, 0.3f},
             .mirrored = true,
             .z = 1},
            {.picture = "for_cuo_vassoio.jpg", .offset = {-0.4f, 1.1f}, .capacity = 2});
  oven_ = addProp("for_cuo_muratura.png", onSfondo(2, 1), 0, {1, 1});
  // The next round's targets may arrive while the oven is still crossing back unseen.
  oven_->setCascadeOpacityEnabled(true);
  addCelebration({.pictures = balloonSet("cake_", 6)});
  trackScreen("Forno Restaurant");
  // The cakes' places are the oven's mouths: without its picture no round can be shown, and the game ends.
  if (oven_->getContentSize().isEmpty()) {
    eventGameEnded();
    return true;
  }
  startServing();
  return true;
}

void AssociationFornoPage::bringInTargets() {
  const bool oneToAMouth = assObjectListB_.size() <= std::size(kMouths);
  for (int i = 0; const auto& place : assObjectListB_) {
    if (oneToAMouth) place->placeAt(oven_->getContentSize().at(kMouths[i++]));
    oven_->addChild(place);
  }
  oven_->runAction(
      sequence(delay(0.5f), soundEffect("slide_whistle.mp3"), backOut(moveTo(1.f, onSfondo(1, 1)))));
}

void AssociationFornoPage::serve(AssociationObject& cake, AssociationObject& place) {
  putOn(cake, place);
  playSound("attach.mp3");
  cake.removeFromParent();
}

void AssociationFornoPage::clearStep() {
  oven_->runAction(sequence(backIn(moveTo(1.f, onSfondo(-1, 1))), fadeOut(0.1f), moveTo(0.1f, onSfondo(2, 1)),
                            fadeIn(0.1f)));
  runAction(sequence(delay(0.5f), soundEffect("flip.mp3")));
  runAfter(1.f, [this] { oven_->removeAllChildren(); });
  runAfter(1.2f, [this] { nextStep(); });
}

}  // namespace fennimo
