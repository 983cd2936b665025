#include "pages/common/Throw.h"

#include "core/Layout.h"
#include "core/Motion.h"

namespace fennimo {
namespace {

constexpr float kFlight = 0.1f;

}  // namespace

void throwAt(Node& parent, const Throw& what, Vec2 from, Vec2 to) {
  Sprite* thrown = addSprite(parent, what.thrown, from, what.thrownZ);
  thrown->setColor(what.tint);
  thrown->setScale(what.grows ? 0 : what.scale);
  thrown->runAction(sequence(easeInOut(moveTo(kFlight, to), 0.4f), fadeOut(0.1f), removeSelf()));
  if (what.grows) thrown->runAction(scaleTo(0.02f, what.scale));

  Sprite* burst = addSprite(parent, what.burst, to, what.burstZ, what.burstAnchor);
  burst->setColor(what.tint);
  burst->setScale(what.scale);
  burst->setOpacity(0);
  burst->runAction(sequence(delay(kFlight), fadeIn(0.1f), fadeOut(0.2f), removeSelf()));
}

void reloadInHand(Node& prop) {
  runInstead(prop, sequence(fadeTo(0, 255), fadeTo(0, 0), delay(0.1f), fadeIn(0.1f)));
}

}  // namespace fennimo
