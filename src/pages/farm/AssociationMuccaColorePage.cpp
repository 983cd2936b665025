/*
 * Runs a mixing game with a cupboard of ingredients and a vat made of a back and a front picture.
 * The constructor gives MixingPage its timings; nextStep lays out the ingredients, brings in the
 * vat and shows the wanted colour on hat and stripe, and showMixing plays the stirring. Places
 * given in the cupboard's pixels pass through fromCupboard, so the cupboard must stand before
 * doors or ingredients are placed.
 */
#include "pages/farm/AssociationMuccaColorePage.h"

#include <algorithm>

namespace fennimo {
namespace {

/// In the cupboard's pixels.
constexpr struct {
  // Shut and open pictures have places of their own: the second door goes from y 1042 to 1230.
  Vec2 closed, open;
} kDoors[] = {{{256, 1045}, {143, 1045}}, {{576, 1042}, {576, 1230}}, {{283, 626}, {218, 800}},
              {{563, 738}, {713, 738}},   {{283, 272}, {253, 410}},   {{591, 288}, {591, 440}}};

constexpr FeedColors kFoam{{{240, 220, 200}, {225, 230, 180}, {220, 205, 200}, {230, 210, 180}}};

}  // namespace

AssociationMuccaColorePage::AssociationMuccaColorePage()
    : MixingPage({.armUp = INPUT_ARM_UP_LAVANDINO,
                  .armDown = {INPUT_ARM_DOWN_LAVANDINO, INPUT_PESCA},
                  .armDownSeconds = 1.166f,
                  .dipSeconds = 0.25f,
                  .stirSeconds = 1.166f,
                  .liftSeconds = 0.15f,
                  .toolBackAt = 2.066f,
                  .shakeAt = 0.75f,
                  .shakes = 7,
                  .sound = "pesca.mp3",
                  .flipAt = 2.85f,
                  .nextStepAt = 4.5f,
                  .ingredientZ = 0}) {}

bool AssociationMuccaColorePage::init() {
  if (!AssociationPage::init()) return false;
  playTheme("maintheme_3.mp3");
  setRadiusDistance(15);
  loadSfondo();
  mascot_ = addMascot({.skeleton = "skin_CERCHIO_Farm",
                       .skin = "mucca variant fattoria",
                       .scale = 0.35f,
                       .at = {0.2f, 0.4f},
                       .mirrored = true});
  addHat({0, -0.1f}, {1.2f, 1.5f});
  addTool("col_mucche_mestolo.png", 2, {0.5f, 1}, {0.8f, 0.8f});
  // Both halves start out of sight; nextStep brings in the back, and update makes the front
  // follow.
  vatBack_ = addProp("col_mucche_tinello_back.png", onSfondo(-1, -1));
  vatFront_ = addProp("col_mucche_tinello.png", onSfondo(-1, -1), 1);
  stripe_ = vatFront_->addChild(create<Sprite>());
  stripe_->setPosition(343, 156);
  addCupboard();
  addCelebration({.pictures = balloonSet("frutta", 5)});
  startMixing();
  trackScreen("MuccaColore Farm");
  return true;
}

void AssociationMuccaColorePage::addCupboard() {
  cupboard_ =
      addProp("col_mucche_mobile.png", {visibleSfondo().maxX(), onSfondo(0, 0.5f).y}, 1, {0.9f, 0.5f});
  for (int i = 1; const auto& [closed, open] : kDoors) {
    // The doors belong to the background, not to the cupboard, so their places are converted.
    addDoor(*getSfondo(), {fmt::format("col_mucche_sportello_chiuso{:02}.png", i), fromCupboard(closed), 2},
            {fmt::format("col_mucche_sportello{:02}.png", i), fromCupboard(open), 2});
    ++i;
  }
}

void AssociationMuccaColorePage::update(float seconds) {
  MixingPage::update(seconds);
  // Only the back is given moves and shakes; copying its position keeps the two halves together.
  vatFront_->setPosition(vatBack_->getPosition());
}

bool AssociationMuccaColorePage::nextStep() {
  if (!AssociationPage::nextStep()) return false;
  playSound("slide_whistle.mp3");
  closeDoors();
  for (const auto& ingredient : ingredients()) {
    ingredient->setAnchorPoint({0.5f, 0});
    ingredient->setScale(0.8f);
    ingredient->placeAt(fromCupboard(ingredient->getPosition()));
    getSfondo()->addChild(ingredient, 1);
  }
  // front() and back() below need at least one target.
  if (assObjectListB_.empty()) return true;

  // The targets stay unseen: they only lend the vat its x and the hat its picture.
  for (const auto& target : assObjectListB_) getSfondo()->addChild(target)->setVisible(false);
  vesselPlace_ = {assObjectListB_.back()->getPositionX(), onSfondo(0, 0.22f).y};
  bringIn(*vatBack_, 0.22f);
  hat_->changeTo(assObjectListB_.front()->getFileName());
  showStripe(assObjectListB_.front()->getFileName());
  return true;
}

void AssociationMuccaColorePage::showStripe(const std::string& hatPicture) {
  // The hat's last six letters are its number and the extension.
  const std::string ending = hatPicture.substr(std::max<size_t>(hatPicture.size(), 6) - 6);
  // Builds a new action for each of its two uses below. Two blinks of 0.6 s, 0.3 s apart, and a
  // rest of 3 s make a cycle of 4.5 s.
  const auto blink = [] { return sequence(fadeTo(0.3f, 155), fadeTo(0.3f, 255)); };
  // Without this, the endless blinking of earlier rounds would go on beside the new one.
  stripe_->stopAllActions();
  stripe_->setPicture("col_mucche_fascia" + ending);
  stripe_->runAction(repeatForever(sequence(blink(), delay(0.3f), blink(), delay(3))));
}

void AssociationMuccaColorePage::showMixing(int id) {
  const Size vat = vatBack_->getContentSize();
  Sprite* soup = addProp(fmt::format("col_mucche_zuppa_{}.png", id), vesselPlace_);
  soup->setOpacity(0);
  soup->setScale(0.25f);
  soup->runAction(sequence(delay(1.4f), spawn(scaleTo(1.f, 1.f), fadeTo(0.5f, 255))));
  // Soup and vat get the same shake, 2% of the vat's width, so they move alike; the soup is then
  // removed, while the vat serves again.
  soup->runAction(sequence(shakeAndLeave(*soup, 0.02f * vat.width), removeSelf()));
  vatBack_->runAction(shakeAndLeave(*vatBack_, 0.02f * vat.width));

  auto wobble = sequence(rotateTo(0.1f, -6), rotateTo(0.1f, 0), rotateTo(0.1f, 6), rotateTo(0.1f, 0));
  // Three wobbles of 0.4 s, from 0.75 s to 1.95 s.
  dipTool(vesselPlace_ + vat.at(0.1f, 0.8f))->runAction(sequence(delay(0.75f), repeat(std::move(wobble), 3)));
  splash(23, kFoam, 0.85f, 1.5f);
}

void AssociationMuccaColorePage::eventGameEnded() {
  MixingPage::eventGameEnded();
  // Brings the tool in front of the vat and the doors before it flies off.
  tool_->setLocalZOrder(10);
  throwTool(onSfondo(0.3f, 2));
}

}  // namespace fennimo
