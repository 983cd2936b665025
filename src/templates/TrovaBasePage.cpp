/*
 * Plays a find game as a chain of rounds: `nextStep` goes through the steps until one leaves
 * something to ask for, and a tap is judged by comparing ids. `init` loads the data but starts no
 * round, so taps count only once a page has called `nextStep`, chosen the wanted object and
 * switched touch on. The verdict reaches the page through the two association hooks.
 */
#include "templates/TrovaBasePage.h"

#include "core/GameManager.h"
#include "templates/StepBuilder.h"

namespace fennimo {

bool TrovaBasePage::init() {
  if (!ActivityPage::init()) return false;
  enableSingleTouch();
  configuration_.loadConfiguration(GameManager::sharedInstance().getKey());
  return true;
}

bool TrovaBasePage::nextStep() {
  currentObjA_ = nullptr;
  while (const configAssociationStep* step = findStep(configuration_.steps, ++nstep_)) {
    if (buildRound(*step)) return true;
  }
  assObjectListA_.clear();
  assObjectListB_.clear();
  eventGameEnded();
  return false;
}

bool TrovaBasePage::nextPlayableStep(const std::function<bool(const AssociationObject&)>& playable) {
  do {
    // Named with its class, so that an override of `nextStep` that calls this method is not
    // entered again.
    if (!TrovaBasePage::nextStep()) return false;
  } while (std::ranges::none_of(assObjectListB_, [&](const auto& b) { return playable(*b); }));
  return true;
}

bool TrovaBasePage::buildRound(configAssociationStep step) {
  // `step` is a copy, so the configuration keeps its own `extra`.
  step.extra = 0;
  StepObjects objects = buildStep(configuration_, step);
  assObjectListA_ = std::move(objects.listA);
  assObjectListB_ = std::move(objects.listB);
  positionsB_ = std::move(objects.positionsB);
  // Asking for an object that is not there would leave the round open for good.
  std::erase_if(assObjectListA_, [this](const auto& a) {
    return std::ranges::none_of(assObjectListB_,
                                [&](const auto& b) { return b->getIdObj() == a->getIdObj(); });
  });
  return !assObjectListA_.empty();
}

void TrovaBasePage::removeFromListB(const AssociationObject* tapped) {
  std::erase_if(assObjectListB_, [tapped](const auto& b) { return b.get() == tapped; });
}

bool TrovaBasePage::onTouchBegan(const Touch& touch) {
  if (!touchActive_ || !currentObjA_) return false;
  // The hooks may start the next round, which lets go of both.
  const RefPtr<AssociationObject> wanted = currentObjA_, tapped = getAssObject(touch.location);
  if (!tapped) return false;
  if (tapped->getIdObj() == wanted->getIdObj()) {
    // Goes off before the hook, which may switch touch on again for a new round; done afterwards,
    // it would undo that.
    touchActive_ = false;
    eventAssociationOk(wanted, tapped);
  } else {
    eventAssociationUncorrected(wanted, tapped);
  }
  return true;
}

}  // namespace fennimo
