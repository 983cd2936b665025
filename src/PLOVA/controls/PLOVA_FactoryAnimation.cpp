/*
 * Builds short action sequences and starts them on a given node. Scales are read once, at the
 * call, and serve as the values to return to, so a call in the middle of another scaling would
 * take a passing scale for the node's own.
 */
#include "PLOVA/controls/PLOVA_FactoryAnimation.h"

#include "PLOVA/host/PLOVA_AudioEngine.h"

namespace fennimo {
namespace {

// The tint is relative, so two halves with opposite values of `lighten` add up to no change.
ActionPtr halfFlip(float scaleX, float scaleY, float skew, int lighten) {
  constexpr float kSeconds = 0.3f;
  return easeInOut(spawn(scaleTo(kSeconds, scaleX, scaleY), skewTo(kSeconds, 0, skew),
                         tintBy(kSeconds, lighten, lighten, lighten)),
                   1.8f);
}

void run(Node* node, ActionPtr action, bool forever) {
  node->runAction(forever ? repeatForever(std::move(action)) : std::move(action));
}

}  // namespace

void PLOVA_FactoryAnimation::funcPlayEffect(const std::string& file) {
  PLOVA_AudioEngine::sharedInstance().playEffect(file);
}

// The horizontal scale goes from x through 0 to -x, so middleAction can change the picture while
// the card has no width. A second run starts at -x and turns the card back.
void PLOVA_FactoryAnimation::runFlipSkew(Node* node, ActionPtr middleAction, ActionPtr endAction) {
  const float x = node->getScaleX(), y = node->getScaleY();
  node->runAction(sequence(soundEffect("flipcard.mp3"), halfFlip(0, y, 15, -200), std::move(middleAction),
                           halfFlip(-x, y, 0, 200), std::move(endAction)));
}

// The delay is part of the repeated sequence, so with `forever` the pause comes before each swell.
void PLOVA_FactoryAnimation::runZoomInOut(Node* node, float delaySeconds, bool forever) {
  const float x = node->getScaleX(), y = node->getScaleY();
  run(node,
      sequence(delay(delaySeconds), easeInOut(scaleTo(0.6f, 1.05f * x, 1.05f * y), 2),
               easeInOut(scaleTo(0.6f, x, y), 2)),
      forever);
}

// The middle move covers 16 degrees, twice the outer ones, and so takes twice as long. The angles
// are absolute: the node ends at 0 whatever its rotation was.
void PLOVA_FactoryAnimation::runRotationLeftRight(Node* node, float delaySeconds, bool forever) {
  run(node,
      sequence(delay(delaySeconds), easeIn(rotateTo(0.4f, 8), 2), easeOut(rotateTo(0.8f, -8), 2),
               easeIn(rotateTo(0.4f, 0), 2)),
      forever);
}

ActionPtr soundEffect(std::string file) {
  return call([file = std::move(file)] { PLOVA_FactoryAnimation::funcPlayEffect(file); });
}

}  // namespace fennimo
