/*
 * Runs a find round as timed actions on the balloon and the wanted object. Whatever was added with
 * `addToStep` lives until the next round begins; touches are switched on at the end of the wanted
 * object's growth.
 */
#include "templates/BalloonFindPage.h"

namespace fennimo {

Sprite* BalloonFindPage::addSpeechBalloon(const std::string& file, Vec2 tip, int z) {
  speechBalloon_ = addProp(file, sfondoSize().at(tip), z, {0.5f, 0});
  speechBalloon_->setScale(0);
  return speechBalloon_;
}

void BalloonFindPage::addToStep(Node* node, int z) {
  if (node) stepNodes_.push_back(getSfondo()->addChild(node, z));
}

bool BalloonFindPage::nextStep() {
  if (!TrovaBasePage::nextStep()) return false;
  // The list is emptied before the nodes go, ready for this round's additions below.
  for (const auto& node : std::exchange(stepNodes_, {})) node->removeFromParent();

  AssociationObject* wanted = randomOf(getAssObjectListA());
  setCurrentObjA(wanted);
  // Starts at nothing, as the growth below only begins after 2.5 seconds.
  wanted->setScale(0);
  addToStep(wanted, 1);

  runAction(sequence(delay(2), soundEffect("slide_whistle_up.mp3")));
  speechBalloon_->runAction(sequence(delay(2), elasticOut(scaleTo(1.6f, 1), 0.3f)));
  wanted->runAction(sequence(delay(2.5f), backOut(scaleTo(0.5f, 1)), call([this] { setTouchActive(true); })));
  return true;
}

void BalloonFindPage::eventAssociationOk(AssociationObject* wanted, AssociationObject*) {
  cheer(*mascot_);
  playSound("coin.mp3");
  wanted->runAction(sequence(delay(1), fadeOut(1)));
  speechBalloon_->runAction(sequence(delay(2), backIn(scaleTo(1, 0))));
  runAfter(nextRoundAfter_, [this] { nextStep(); });
}

void BalloonFindPage::eventAssociationUncorrected(AssociationObject*, AssociationObject*) {
  mascot_->handleInput(INPUT_NO);
}

}  // namespace fennimo
