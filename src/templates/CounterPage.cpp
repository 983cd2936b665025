#include "templates/CounterPage.h"

#include "core/GameManager.h"

namespace fennimo {

bool CounterPage::init() {
  if (!ActivityPage::init()) return false;
  configuration_.loadConfiguration(GameManager::sharedInstance().getKey());
  startHint();
  scheduleUpdate();
  return true;
}

bool CounterPage::nextStep() {
  const configCounterStep* step = findStep(configuration_.steps, ++nstep_);
  if (!step) {
    eventGameEnded();
    return false;
  }
  counterFrom_ = step->counterFrom;
  counterTo_ = step->counterTo;
  return true;
}

}  // namespace fennimo
