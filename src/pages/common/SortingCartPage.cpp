/*
 * Drives a cycle of loading, sorting and leaving. `nextStep` builds a round if nothing is left to
 * sort, places its targets and sends the carrier in, then hangs up to three things on the carrier
 * so that they travel with it. Each match leaves a picture at the target and either loads more
 * things or ends the round. At the end the carrier walks out, and its arrival at the exit calls
 * `nextStep` again. `stepNodes_` gathers what has to fade out with the round.
 */
#include "pages/common/SortingCartPage.h"

#include <algorithm>
#include <span>

namespace fennimo {
namespace {

constexpr int kCarrierLoad = 3;
constexpr int kTargetZ = 10000;
constexpr int kPutAwayZ = 2;
constexpr float kWalkSeconds = 2;
constexpr float kWalkEase = 2;

}  // namespace

void SortingCartPage::addCarrier(const Carrier& carrier, const MascotPlacement& mascot,
                                 const Places& places) {
  places_ = places;
  stopAt_ = carrier.stopAt;
  carrier_ = addProp(carrier.picture, {0, carrier.y}, carrier.z);
  // `entranceX` is pure virtual here, so this must run from `init`, not from a constructor.
  carrier_->setPositionX(entranceX());
  // As a child of the carrier the mascot moves with it, so only the carrier needs a move.
  mascot_ = addMascot(*carrier_, mascot);
}

bool SortingCartPage::nextStep() {
  // Things still in the list belong to the present round, so targets and carrier stay as they are.
  const bool refill = !assObjectListA_.empty();
  if (!refill) {
    // A round without anything to sort would leave the carrier standing empty for ever.
    do {
      if (!AssociationPage::nextStep()) return false;
    } while (assObjectListA_.empty());
    placeTargets();
    walkIn([] {});
  }
  loadCarrier(refill);
  return true;
}

void SortingCartPage::placeTargets() {
  std::array<bool, std::tuple_size_v<Places>> taken{};
  for (const auto& target : assObjectListB_) {
    target->setVisible(false);
    getSfondo()->addChild(target, kTargetZ);
    const int category = target->firstCategory();
    const auto place = std::ranges::find_if(places_, [&](const Place& place) {
      // Both ends count: a place from 3 to 5 takes a target whose first category is 3, 4 or 5. The
      // first matching place wins.
      return category >= place.firstCategory && category <= place.lastCategory;
    });
    if (place == places_.end()) continue;
    target->setFinalPos(place->at);
    taken[place - places_.begin()] = true;
  }
  for (std::size_t i = 0; i < places_.size(); ++i) {
    // Stands an invisible target without a picture at the free place. It joins the list, so
    // `endStep` clears it with the others.
    if (taken[i]) continue;
    const auto empty = create<AssociationObject>();
    empty->setVisible(false);
    empty->placeAt(places_[i].at);
    getSfondo()->addChild(empty);
    assObjectListB_.push_back(empty);
  }
}

void SortingCartPage::walkIn(std::function<void()> then) {
  walk();
  // After a round the carrier is still at the exit, so each walk begins by putting it back.
  carrier_->setPositionX(entranceX());
  carrier_->runAction(sequence(
      easeOut(moveTo(kWalkSeconds, {stopAt_ * sfondoSize().width, carrier_->getPositionY()}), kWalkEase),
      call([this, then = std::move(then)] {
        stopWalk();
        then();
      })));
}

void SortingCartPage::walk() {
  // Random idling is off for the whole walk; `stopWalk` turns it on again.
  mascot_->setRandomIdleEnabled(false);
  mascot_->startWalking();
}

void SortingCartPage::stopWalk() {
  mascot_->setRandomIdleEnabled(true);
  mascot_->stopWalking();
}

void SortingCartPage::loadCarrier(bool refill) {
  AssociationObjects load;
  const auto count = std::min<std::size_t>(kCarrierLoad, assObjectListA_.size());
  for (const auto& thing : std::span(assObjectListA_).first(count)) {
    // Should the data break the rule of three, what is aboard already stays where it is.
    if (thing->getParent()) continue;
    // The data's places count from the carrier's own origin, since the thing becomes its child.
    // The negative order draws it behind the carrier.
    thing->setPosition(thing->getFinalPos());
    carrier_->addChild(thing, -1);
    stepNodes_.push_back(thing);
    load.push_back(thing);
  }
  bringIn(load, refill);
}

void SortingCartPage::eventAssociationOk(AssociationObject* thing, AssociationObject* target) {
  mascot_->setRandomIdleEnabled(true);
  // A new prop with the same picture stays at the target's place and is kept for the fade at the
  // end of the round.
  stepNodes_.push_back(addProp(thing->getFileName(), target->getFinalPos(), kPutAwayZ));
  playSound("attach.mp3");
  // With six things and six targets listed, the third match leaves three and brings the second
  // load.
  if (assObjectListA_.size() == kCarrierLoad && assObjectListB_.size() > 5) {
    nextStep();
  } else if (assObjectListA_.empty()) {
    endStep();
  }
}

void SortingCartPage::endStep() {
  mascot_->nextInput(BruminoObject::happynessAnimation());
  // The fade takes 1 s and the walk out 2, so the old things are gone before the next round is
  // built.
  for (const auto& node : stepNodes_) node->runAction(sequence(fadeTo(1, 0), removeSelf()));
  for (const auto& target : assObjectListB_) target->removeFromParent();
  carrier_->runAction(
      sequence(easeIn(moveTo(kWalkSeconds, {exitX(), carrier_->getPositionY()}), kWalkEase), call([this] {
                 stopWalk();
                 nextStep();
               })));
  walk();
  // The running actions finish the nodes off, and the list must be empty for the next round's
  // things.
  stepNodes_.clear();
}

void SortingCartPage::eventShowHint() {
  AssociationObject* thing = objectToHint();
  if (!thing) return;
  // One pulse lasts 0.8 s and comes three times, 2.4 s in all.
  thing->runAction(repeat(sequence(scaleTo(0.2f, 1.1f), scaleTo(0.4f, 0.9f), scaleTo(0.2f, 1)), 3), kHintTag);
}

void SortingCartPage::eventHideHint() {
  // A pulse stopped halfway would leave a thing too large or too small.
  for (const auto& thing : assObjectListA_) thing->setScale(1);
}

void SortingCartPage::eventGameEnded() {
  // A second call would send the carrier back to the entrance in the middle of the dance.
  if (hasGameEnded()) return;
  AssociationPage::eventGameEnded();
  // The dance waits for the carrier to arrive, since it would clash with the walk.
  walkIn([this] { startHappyDance(); });
}

void SortingCartPage::startHappyDance() { startDancing(*mascot_); }

}  // namespace fennimo
