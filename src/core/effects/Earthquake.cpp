/*
 * Builds a tremor from two actions that run side by side, one moving the page and one scaling it.
 */
#include "core/effects/Earthquake.h"

#include "core/Sounds.h"
#include "engine/scene/Director.h"

namespace fennimo {

ActionPtr screenShake() {
  const Size screen = winSize();
  return repeat(sequence(moveTo(0.05f, {0.01f * screen.width, 0}), moveTo(0.1f, {-0.01f * screen.height, 0}),
                         moveTo(0.05f, {0, 0})),
                5);
}

// Lasts 0.15 + 0.85 + 0.15 = 1.15 s, so the page shrinks only after the shake's 5 × 0.2 s.
ActionPtr screenSwell() { return sequence(scaleTo(0.15f, 1.08f), delay(0.85f), scaleTo(0.15f, 1.f)); }

void runEarthquake(Node& page, float seconds) {
  page.runAction(sequence(delay(seconds), soundEffect("terremoto.mp3"), delay(0.2f),
                          spawn(screenSwell(), screenShake())));
}

}  // namespace fennimo
