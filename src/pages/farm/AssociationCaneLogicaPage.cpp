/*
 * Plays rounds in which a tractor hauls in a cart whose hatches hide the things to match. nextStep
 * parks the tractor, shuts the hatches and drives in, and the things join the cart from driveIn's
 * callback. A finished round drives the tractor off, and that callback starts the next one.
 */
#include "pages/farm/AssociationCaneLogicaPage.h"

namespace fennimo {
namespace {

/// In the cart's pixels.
constexpr struct {
  // Where a hatch's shut and open pictures go: the first moves from y 255 up to 420.
  Vec2 closed, open;
} kHatches[] = {{{180, 255}, {170, 420}}, {{520, 265}, {505, 435}}, {{830, 270}, {865, 460}}};

}  // namespace

bool AssociationCaneLogicaPage::init() {
  if (!AssociationPage::init()) return false;
  playTheme("maintheme_1.mp3");
  setRadiusDistance(15);
  loadSfondo();
  tractor_ = getSfondo()->addChild(create<Tractor>("log_cani_trattore", 0.34f), 1);
  tractor_->setPosition(onSfondo(-0.5f, 0.6f));
  mascot_ = addMascot(*tractor_, {.skeleton = "skin_QUADRATO_Farm",
                                  .skin = "cane fattoria",
                                  .scale = 0.15f,
                                  .at = {0.65f, 0.9f},
                                  .mirrored = true,
                                  .z = -1});
  addCart();
  addSmoke();
  addCelebration({.pictures = balloonSet("fiori", 5), .balloonScale = 0.23f});
  mascot_->startFSM();
  trackScreen("CaneLogica Farm");
  // The things come in the cart, behind its hatches: without its picture no round can be shown.
  if (cart_->getContentSize().isEmpty()) {
    // init still succeeds here, so the page opens straight onto the game's end.
    eventGameEnded();
    return true;
  }
  nextStep();
  return true;
}

void AssociationCaneLogicaPage::addCart() {
  cart_ = addSprite(*tractor_, "log_cani_carretto.png", {});
  // Lines up a point of each picture: with a tractor 400 wide and a cart 1000 wide, x is 200 - 730
  // = -530.
  cart_->setPosition(pointInContent(*tractor_, 0.5f, 1) - pointInContent(*cart_, 0.73f, 0));
  tractor_->addWheel(*cart_, "log_cani_carretto_ruota01.png", {0.2f, 0});
  tractor_->addWheel(*cart_, "log_cani_carretto_ruota02.png", {0.8f, 0});
  for (int i = 1; const auto& [closed, open] : kHatches) {
    addDoor(*cart_, {fmt::format("log_cani_sportello_chiuso{:02}.png", i), closed, 1},
            {fmt::format("log_cani_sportello{:02}.png", i), open, 2});
    ++i;
  }
}

bool AssociationCaneLogicaPage::nextStep() {
  if (!AssociationPage::nextStep()) return false;
  tractor_->park();
  closeDoors();
  bringInTargets();
  // Raises each target's final place by half its height: 200 high at y 100 becomes y 200.
  // bringInTargets has run by then, on the unraised places.
  for (const auto& target : assObjectListB_)
    target->setFinalPos(target->getFinalPos() + target->getBoundingBox().size.at(0, 0.5f));
  tractor_->driveIn([this] { setOggettiA(); });
  return true;
}

// As the cart's children, the things move with it.
void AssociationCaneLogicaPage::setOggettiA() {
  for (const auto& thing : assObjectListA_) cart_->addChild(thing);
}

void AssociationCaneLogicaPage::eventStepEnded() {
  // The next round waits for the callback because nextStep parks the tractor, which would cut the
  // departure short.
  tractor_->driveOff([this] { nextStep(); });
}

void AssociationCaneLogicaPage::eventGameEnded() {
  SmokePage::eventGameEnded();
  // Merely hidden, its hatches would still answer taps.
  cart_->removeFromParent();
  tractor_->driveInForTheParty();
}

}  // namespace fennimo
