/*
 * Halts the run, plays a fall on the character and a jolt on the page side by side, and restarts
 * the run on a timer.
 */
#include "pages/common/Stumble.h"

namespace fennimo {

void stumble(RunnerBasePage& page, BruminoObject& mascot) {
  page.stopRunPersonaggio();
  mascot.handleInput(INPUT_SCARED);
  page.getPersonaggio()->runAction(
      sequence(exponentialOut(rotateTo(0.2f, 30)), delay(0.1f), exponentialIn(rotateTo(0.4f, 0))));

  const Size screen = page.getScreenSize();
  page.runAction(sequence(scaleTo(0.15f, 1.05f), scaleTo(0.15f, 1.f)));
  page.runAction(sequence(moveTo(0.1f, {0.01f * screen.width, 0}), moveTo(0.1f, {-0.01f * screen.height, 0}),
                          moveTo(0.1f, {0, 0})));
  // The tip takes 0.2 + 0.1 + 0.4 = 0.7 s, so the character is upright again as the run restarts.
  page.runAfter(0.7f, [&page] { page.startRunPersonaggio(); });
}

}  // namespace fennimo
