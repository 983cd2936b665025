/*
 * Builds the wiggle from absolute angles around a given middle, so it ends exactly there. Around 0
 * it goes to -10, 0, 10 and 0 in 0.6 s, twice.
 */
#include "pages/common/HintWiggle.h"

#include "PLOVA/controls/PLOVA_FactoryAnimation.h"
#include "templates/ActivityPage.h"

namespace fennimo {
namespace {

constexpr float kSwingSeconds = 0.15f;
constexpr float kSwingDegrees = 10;
constexpr int kWiggles = 2;

}  // namespace

ActionPtr hintWiggle(float degrees, WiggleBells bells) {
  const bool rings = bells == WiggleBells::Ring;
  return repeat(
      sequence(rotateTo(kSwingSeconds, degrees - kSwingDegrees), rings ? soundEffect("ding.mp3") : nullptr,
               rotateTo(kSwingSeconds, degrees), rotateTo(kSwingSeconds, degrees + kSwingDegrees),
               rings ? soundEffect("ding2.mp3") : nullptr, rotateTo(kSwingSeconds, degrees)),
      kWiggles);
}

// The rotation at the time of the call becomes the middle, so the node should be at rest.
void wiggleForHint(Node& node) { node.runAction(hintWiggle(node.getRotation()), ActivityPage::kHintTag); }

}  // namespace fennimo
