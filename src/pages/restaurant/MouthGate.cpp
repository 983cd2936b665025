/*
 * Moves a mascot's mouth by handling one input and queuing the next; closing and eating clear the
 * queue first, so no pending input reopens it.
 */
#include "pages/restaurant/MouthGate.h"

#include "core/effects/FeedEffect.h"

namespace fennimo {

void openMouth(BruminoObject& eater) {
  eater.handleInput(INPUT_OPEN_MOUTH);
  eater.nextInput(INPUT_MOUTH_BREATH);
}

void closeMouth(BruminoObject& eater) {
  eater.clearNextInput();
  eater.handleInput(INPUT_CLOSE_MOUTH);
}

void eat(Node& page, BruminoObject& eater, BruminoInput chew) {
  eater.clearNextInput();
  eater.handleInput(INPUT_CLOSE_MOUTH_CHEWING);
  eater.nextInput(chew);
  playFeedEffect(page, eater);
}

}  // namespace fennimo
