/*
 * Steps through the key's counter rounds and draws numbers from their ranges, clamped to the
 * limits a page passes in.
 */
#include "templates/CounterPage.h"

#include <algorithm>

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
  // Counted up first, so the number looked up is already the new round's.
  const configCounterStep* step = findStep(configuration_.steps, ++nstep_);
  if (!step) {
    eventGameEnded();
    return false;
  }
  counterFrom_ = step->counterFrom;
  counterTo_ = step->counterTo;
  return true;
}

int CounterPage::drawTarget(int lowest, int highest) const {
  return drawTarget({.counterFrom = counterFrom_, .counterTo = counterTo_}, lowest, highest);
}

int CounterPage::drawTarget(const configCounterStep& step, int lowest, int highest) {
  const int from = std::clamp(step.counterFrom, lowest, highest);
  // For limits 1 to 10, a range of 3 to 15 becomes 3 to 10, and one of 8 to -1 becomes 8 alone.
  const int to = std::clamp(step.counterTo, from, highest);
  return from + randomBelow(to - from + 1);
}

}  // namespace fennimo
