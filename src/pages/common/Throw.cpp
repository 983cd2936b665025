/*
 * Builds a throw from two sprites with separate timelines, tied together by the shared delay
 * alone, and blinks the prop that was thrown.
 */
#include "pages/common/Throw.h"

#include "core/Layout.h"
#include "core/Motion.h"

namespace fennimo {
namespace {

/// From the start of a throw to its burst.
constexpr float kBurstAfter = 0.1f;

}  // namespace

void throwAt(Node& parent, const Throw& what, Vec2 from, Vec2 to) {
  Sprite* thrown = addSprite(parent, what.thrown, from, what.thrownZ);
  thrown->setColor(what.tint);
  // A sprite that has to wait starts at scale 0, or it would hang at `from` during the delay.
  const bool hidden = what.grows || what.delay > 0;
  thrown->setScale(hidden ? 0 : what.scale);
  thrown->runAction(
      sequence(delay(what.delay), easeInOut(moveTo(what.flight, to), 0.4f), fadeOut(0.1f), removeSelf()));
  // Without `grows` the scaling takes 0 s, so the sprite snaps to full size as it sets off.
  if (hidden) thrown->runAction(sequence(delay(what.delay), scaleTo(what.grows ? 0.02f : 0, what.scale)));

  Sprite* burst = addSprite(parent, what.burst, to, what.burstZ, what.burstAnchor);
  burst->setColor(what.tint);
  burst->setScale(what.scale);
  burst->setOpacity(0);
  // Counted from the start of the throw, not from `flight`: a delay of 0.5 shows the burst from
  // 0.6 s.
  burst->runAction(sequence(delay(what.delay + kBurstAfter), fadeIn(0.1f), fadeOut(0.2f), removeSelf()));
}

void reloadInHand(Node& prop) {
  runInstead(prop, sequence(fadeTo(0, 255), fadeTo(0, 0), delay(0.1f), fadeIn(0.1f)));
}

}  // namespace fennimo
