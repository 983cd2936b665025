/*
 * Plays rounds of returning fruit to baskets, with one mascot for each half of the screen.
 * nextStep() pairs fruits with baskets by index, shows each fruit at its basket and sends it to
 * its spot; for the first round escape() replaces that animation. A fruit's final position is its
 * basket's, and isAbove() reads it to choose the mascot that cheers or shakes its head. Matches
 * are counted per half, and the last one calls endStep(), which clears the scene and starts the
 * next round.
 */
#include "pages/jungle/OrdinamentoScappaPage.h"

#include <algorithm>

#include "pages/common/StepNodes.h"

namespace fennimo {
namespace {

constexpr float kMascotScale = 0.15f;
/// Where the mascots wait before they drop in, and where they land.
constexpr Vec2 kAboveTheScreen{0.57f, 1.3f};
constexpr float kPandaY = 0.41f, kKoalaY = 0.75f;

}  // namespace

bool OrdinamentoScappaPage::init() {
  if (!AssociationPage::init()) return false;
  playTheme("maintheme_2.mp3");
  setRadiusDistance(12);
  loadSfondo();
  panda_ = addMascot({.skeleton = "skin_QUADRATO_Jungle",
                      .skin = "panda",
                      .scale = kMascotScale,
                      .at = kAboveTheScreen,
                      .z = 1});
  koala_ = addMascot({.skeleton = "skin_TRIANGOLO_Jungle",
                      .skin = "koala",
                      .scale = kMascotScale,
                      .at = kAboveTheScreen,
                      .z = 1});
  // bounceOut first touches its target after about 0.36 of its time, so the panda lands near 1.36
  // seconds and the koala near 2.36. The waits of 1.4 and 2.4 seconds in escape() launch each
  // half's fruit just after that, so change them together.
  panda_->runAction(
      sequence(delay(1), bounceOut(moveTo(1, {panda_->getPositionX(), kPandaY * sfondoSize().height}))));
  koala_->runAction(
      sequence(delay(2), bounceOut(moveTo(1, {koala_->getPositionX(), kKoalaY * sfondoSize().height}))));
  addCelebration({.pictures = balloonSet("frutta", 6), .balloonScale = 0.24f});
  panda_->startFSM();
  koala_->startFSM();
  nextStep();
  // The first round begins with the escape instead, and without the sounds of an ordinary one.
  stopAllActions();
  // This needs the lists, spots and final positions that nextStep() has just set up. The mascots
  // still drop in, because stopAllActions() stops only the page's own actions.
  escape();
  trackScreen("OrdinamentoScappa Jungle");
  return true;
}

bool OrdinamentoScappaPage::isAbove(Vec2 onSfondo) const {
  // Compares in world coordinates, so the background's own scale and offset don't matter. A point
  // exactly on the middle line counts as the panda's.
  return getSfondo()->convertToWorldSpace(onSfondo).y > getscreenMiddle().y;
}

BruminoObject& OrdinamentoScappaPage::mascotOf(const AssociationObject& fruit) const {
  return isAbove(fruit.getFinalPos()) ? *koala_ : *panda_;
}

void OrdinamentoScappaPage::setRandomIdleEnabled(bool enabled) {
  panda_->setRandomIdleEnabled(enabled);
  koala_->setRandomIdleEnabled(enabled);
}

bool OrdinamentoScappaPage::nextStep() {
  if (!AssociationPage::nextStep()) return false;
  stepNodes_.clear();
  const std::size_t pairs = std::min(assObjectListA_.size(), assObjectListB_.size());
  for (std::size_t i = 0; i < assObjectListA_.size(); ++i) {
    const auto& fruit = assObjectListA_[i];
    const Vec2 spot = fruit->getPosition();
    fruit->setScale(0);
    stepNodes_.push_back(getSfondo()->addChild(fruit, 1));
    if (i >= pairs) {
      // A fruit without a basket of its own shows up where it waits, so that the round can still end.
      fruit->runAction(scaleTo(1, 1));
      continue;
    }
    // The fruit shows where it belongs, then escapes to its spot.
    const auto& basket = assObjectListB_[i];
    basket->setVisible(false);
    stepNodes_.push_back(getSfondo()->addChild(basket, 0));
    // isAbove() later judges the fruit by this position, so it decides which mascot answers and
    // which counter goes up.
    fruit->setFinalPos(basket->getFinalPos());
    // The fruit grows for 1 second and stays for 1.5, then the fruits leave 0.1 seconds apart: the
    // first at 2.6 seconds, the fourth at 2.9.
    fruit->runAction(sequence(moveTo(0, basket->getFinalPos()), scaleTo(1, 1), delay(1.5f),
                              delay(0.1f * static_cast<float>(i + 1)), easeInOut(moveTo(1, spot), 1.5f)));
  }
  runAction(sequence(delay(0.4f), soundEffect("slide_whistle_up.mp3")));
  lowerMatches_ = upperMatches_ = 0;
  runAction(sequence(delay(randomBetween(0.5f, 2.5f)), soundEffect(oneOfSounds("pecora", 3))));
  return true;
}

void OrdinamentoScappaPage::escape() {
  const float height = sfondoSize().height;
  const std::size_t pairs = std::min(assObjectListA_.size(), assObjectListB_.size());
  // Fruits without a basket are left out and keep the growing action that nextStep() gave them.
  for (std::size_t i = 0; i < pairs; ++i) {
    const auto& fruit = assObjectListA_[i];
    const Vec2 basket = assObjectListB_[i]->getFinalPos();
    const Vec2 spot = fruit->getPosition();
    // The panda's fruit leaves first.
    const float wait = isAbove(fruit->getFinalPos()) ? 2.4f : 1.4f;
    fruit->stopAllActions();
    // nextStep() set the scale to 0, and the action that would have grown the fruit has just been
    // stopped.
    fruit->setScale(1);
    // The last delay makes up for the different waits, so both halves return together. The first
    // fruit is back after 1.4 + 0.2 + 0.01 + 0.7 + 1.6 + 1 = 4.91 seconds below, and after 2.4 +
    // 0.2 + 0.01 + 0.7 + 0.6 + 1 = 4.91 above.
    fruit->runAction(sequence(moveTo(0, basket), delay(wait), soundEffect("boing.mp3"),
                              easeIn(moveTo(0.2f, basket + Vec2{0, 0.1f * height}), 0.6f),
                              delay(0.01f * static_cast<float>(i + 1)),
                              easeIn(moveTo(0.7f, basket - Vec2{0, height}), 1.6f), delay(3 - wait),
                              easeInOut(moveTo(1, spot), 1.5f)));
  }
}

void OrdinamentoScappaPage::eventAssociationTouchBegan(AssociationObject* fruit) {
  fruit->setVisible(false);
  // Idling stays off during the drag; the events for a finished touch and for a match both turn it
  // on again.
  setRandomIdleEnabled(false);
  playSound("detach.mp3");
}

void OrdinamentoScappaPage::eventAssociationTouchEnded(AssociationObject*) { setRandomIdleEnabled(true); }

void OrdinamentoScappaPage::eventAssociationOk(AssociationObject* fruit, AssociationObject* basket) {
  setRandomIdleEnabled(true);
  stepNodes_.push_back(addProp(fruit->getFileName(), basket->getFinalPos()));
  playSound("attach.mp3");
  const bool above = isAbove(fruit->getFinalPos());
  // A reference, so that the count and the reset below change the member itself. The fourth fruit
  // of a half brings a cheer and sets its count to 0, and the eighth brings the next.
  int& matches = above ? upperMatches_ : lowerMatches_;
  if (++matches == kMatchesToCheer) {
    cheer(above ? *koala_ : *panda_);
    matches = 0;
  }
  if (assObjectListA_.empty()) endStep();
}

void OrdinamentoScappaPage::endStep() {
  shrinkAway(stepNodes_);
  runAfter(2, [this] { nextStep(); });
}

void OrdinamentoScappaPage::eventAssociationUncorrected(AssociationObject* fruit, AssociationObject*) {
  // The mascot of the half where the fruit belongs answers, not that of the basket it was dropped
  // on.
  mascotOf(*fruit).handleInput(INPUT_NO);
}

void OrdinamentoScappaPage::eventGameEnded() {
  AssociationPage::eventGameEnded();
  startDancing(*panda_);
  startDancing(*koala_);
}

void OrdinamentoScappaPage::eventHappyEndingFinished() {
  AssociationPage::eventHappyEndingFinished();
  panda_->handleInput(INPUT_DANCE3);
  koala_->handleInput(INPUT_DANCE3);
}

}  // namespace fennimo
