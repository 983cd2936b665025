/*
 * Plays rounds of sorting fish into containers. nextStep() hangs the fish on the rod, slides the
 * containers in and calls pesca(), which dips the rod once the mascot is idle and has armUp() pull
 * the fish up. Each match throws a copy of the fish into its container, and the last one calls
 * endStep(), which sends the containers off and starts the next round.
 */
#include "pages/jungle/OrdinamentoCacciaPage.h"

#include "core/effects/FollowBone.h"
#include "pages/common/Toss.h"

namespace fennimo {

bool OrdinamentoCacciaPage::init() {
  if (!AssociationPage::init()) return false;
  playTheme("maintheme_1.mp3");
  setRadiusDistance(12);
  loadSfondo();
  mascot_ = addMascot(
      {.skeleton = "skin_ESAGONO_Jungle", .skin = "orso", .scale = 0.18f, .at = {0.52f, 0.63f}, .z = 1});
  // The anchor, half way up the right edge, is the point about which pesca() turns the rod.
  rod_ = addSprite(*this, "Ord_cac_canna.png", {}, 1, {1, 0.5f});
  rod_->setScale(0.8f * getSfondo()->getScale());
  followBone(*rod_, *mascot_, {"MANO DESTRA", {0, 0.05f}});
  addCelebration({.pictures = balloonSet("mare", 6)});
  mascot_->startFSM();
  mascot_->handleInput(INPUT_ARM_DOWN_CUOCO);
  nextStep();
  trackScreen("OrdinamentoCaccia Jungle");
  return true;
}

Vec2 OrdinamentoCacciaPage::offStage(const Node& container, Vec2 place) const {
  // Mirrors the place about a line beyond the right edge. On a background 2000 wide, a container
  // 300 wide at x = 1500 goes to 4000 + 300 - 1500 = 2800. The y stays, so containers slide in
  // level.
  return {2 * sfondoSize().width + container.getBoundingBox().size.width - place.x, place.y};
}

bool OrdinamentoCacciaPage::nextStep() {
  if (!AssociationPage::nextStep()) return false;
  // As children of the rod the fish turn with it, and their final positions are in its
  // coordinates. They wait one rod height below its lower edge until armUp() lifts them.
  for (const auto& fish : assObjectListA_) rod_->addChild(fish)->setPositionY(-rod_->getContentSize().height);
  stepNodes_.clear();
  for (const auto& container : assObjectListB_) {
    const Vec2 place = container->getFinalPos();
    getSfondo()->addChild(container, 0)->setPosition(offStage(*container, place));
    Sprite* front = addProp(derivedName(container->getFileName(), "_front.png"), container->getPosition(), 1);
    for (Node* node : std::initializer_list<Node*>{container, front}) {
      node->runAction(sequence(delay(1), moveTo(1, place)));
      stepNodes_.push_back(node);
    }
  }
  pesca();
  return true;
}

void OrdinamentoCacciaPage::pesca() {
  whenIdle(*this, *mascot_, [this] {
    // The rod takes 0.2 seconds to dip and stays down for 1.4, so the fish rise just as it starts
    // to turn back.
    runAfter(1.6f, [this] { armUp(); });
    rod_->runAction(sequence(rotateTo(0.2f, -30), delay(1.4f), rotateTo(0.2f, 0)));
  });
}

void OrdinamentoCacciaPage::armUp() {
  for (const auto& fish : assObjectListA_) fish->runAction(moveTo(0.3f, fish->getFinalPos()));
  playSound("slide_whistle.mp3");
}

void OrdinamentoCacciaPage::eventAssociationOk(AssociationObject* fish, AssociationObject* container) {
  mascot_->setRandomIdleEnabled(true);
  const Vec2 place = container->getFinalPos();
  // The fish itself belongs to the rod, so a copy on the background makes the leap and then
  // removes itself.
  Sprite* leaping = addProp(fish->getFileName(), place + onSfondo(0, 0.02f), 2);
  leaping->setScale(0.8f);
  tossInto(*leaping, place + pointInContent(*container, 0, 0.15f), 0.15f * sfondoSize().height,
           sequence(delay(0.65f), removeSelf()));
  fish->removeFromParent();
  playSound("attach.mp3");
  playSound("enterMinipimer.mp3");
  if (assObjectListA_.empty()) endStep();
}

void OrdinamentoCacciaPage::endStep() {
  cheer(*mascot_);
  for (const auto& node : stepNodes_)
    node->runAction(sequence(delay(1), moveTo(1, offStage(*node, node->getPosition())), removeSelf()));
  // The old containers are gone after 2 seconds. The new ones wait a second of their own and so
  // move in from 2.2, and the old ones' removeSelf() still works after nextStep() has cleared the
  // list.
  runAfter(1.2f, [this] { nextStep(); });
}

void OrdinamentoCacciaPage::eventGameEnded() {
  MascotAssociationPage::eventGameEnded();
  stopFollowingBone(*rod_);
  rod_->runAction(fadeTo(0.5f, 0));
}

}  // namespace fennimo
