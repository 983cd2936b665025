/*
 * Breaks a bridge and then plays rounds of filling its holes. init() starts the earthquake and the
 * planks' fall, and two seconds later the first nextStep() brings in the loose planks. Each match
 * leaves a copy of the plank in its hole, and the last match of a round calls nextStep() directly.
 * When the game ends, the mascot jumps across.
 */
#include "pages/jungle/OrdinamentoDormiPage.h"

#include "core/effects/Earthquake.h"
#include "pages/common/StepNodes.h"

namespace fennimo {
namespace {

/// The planks that the earthquake shakes out, in the background's pixels, and when each falls.
constexpr struct {
  Vec2 at;
  float fallsAfter;
} kPlanks[] = {{{678, 505}, 1.8f}, {{835, 481}, 2.0f}, {{1054, 486}, 1.9f}, {{1342, 505}, 1.8f}};
constexpr Vec2 kBridge{1024, 500};

}  // namespace

bool OrdinamentoDormiPage::init() {
  if (!AssociationPage::init()) return false;
  playTheme("maintheme_1.mp3");
  setRadiusDistance(12);
  loadSfondo();
  addBridge();
  mascot_ = addMascot({.skeleton = "skin_CERCHIO_Jungle",
                       .skin = "bradipo",
                       .scale = 0.18f,
                       .at = {0.24f, 0.68f},
                       .mirrored = true,
                       .z = 1});
  addCelebration({.pictures = balloonSet("stelle", 5)});
  mascot_->startFSM();
  runEarthquake(*this, 0.8f);
  // The planks start to fall between 1.8 and 2.0 seconds and take one more, so the last are still
  // dropping when the round begins.
  runAfter(2, [this] { nextStep(); });
  trackScreen("OrdinamentoDormi Jungle");
  return true;
}

void OrdinamentoDormiPage::addBridge() {
  // The pictures are numbered from 1 in the order of kPlanks, so the entry at x = 678 gets
  // Ord_dor_pontebuchi01.png. Reordering the table would put pictures in the wrong places.
  for (int i = 1; const auto& [at, fallsAfter] : kPlanks) {
    Sprite* plank = addProp(fmt::format("Ord_dor_pontebuchi{:02}.png", i++), at);
    plank->runAction(sequence(delay(fallsAfter), moveTo(1, {at.x, -0.5f * sfondoSize().height})));
  }
  // Over the planks, which show through its holes.
  addProp("Ord_dor_pontebucato.png", kBridge);
}

bool OrdinamentoDormiPage::nextStep() {
  // After the last round this returns before shrinkAway(), so the planks just placed stay in the
  // bridge for the mascot's crossing.
  if (!AssociationPage::nextStep()) return false;
  // This must come before the new round's nodes join the list, or they would shrink away too.
  shrinkAway(stepNodes_);
  raiseFromBelow(*getSfondo(), assObjectListA_, stepNodes_, 1.2f);
  // The holes of the bridge are the targets' places.
  for (const auto& hole : assObjectListB_) {
    hole->setVisible(false);
    stepNodes_.push_back(getSfondo()->addChild(hole, 0));
  }
  runAction(sequence(delay(1.9f), soundEffect("slide_whistle_up.mp3")));
  return true;
}

void OrdinamentoDormiPage::eventAssociationOk(AssociationObject* plank, AssociationObject* hole) {
  mascot_->setRandomIdleEnabled(true);
  // Joining stepNodes_ lets the next round clear this copy away with the rest.
  stepNodes_.push_back(addProp(plank->getFileName(), hole->getFinalPos()));
  playSound("attach.mp3");
  if (!assObjectListA_.empty()) return;
  cheer(*mascot_);
  nextStep();
}

void OrdinamentoDormiPage::eventGameEnded() {
  MascotAssociationPage::eventGameEnded();
  mascot_->runAction(
      jumpTo(1.75f, {0.7f * sfondoSize().width, mascot_->getPositionY()}, 0.1f * sfondoSize().height, 3));
}

}  // namespace fennimo
