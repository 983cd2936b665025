/*
 * Stirring runs on a timer that starts itself again after 2 to 6 seconds, even while the prop is
 * disabled. A tap disables the prop until "click" and "restart" have played, which keeps both
 * stirring and further taps from interrupting them.
 */
#include "menus/MapProp.h"

#include "core/Sounds.h"
#include "engine/base/Random.h"

namespace fennimo {

bool MapProp::init() {
  if (!PLOVA_SkeletonNode::init()) return false;
  setSelectorReleased([this] { animPressed(); });
  startIdleMove();
  return true;
}

void MapProp::startIdleMove() {
  if (getEnabled()) getSkeleton()->play(0, "idle_move", [this] { getSkeleton()->loop(0, "idle"); });
  runAfter(randomBetween(2, 6), [this] { startIdleMove(); });
}

void MapProp::animPressed() {
  if (!getEnabled()) return;
  setEnabled(false);
  getSkeleton()->setEventListener(playSound);
  getSkeleton()->play(0, "click", [this] {
    getSkeleton()->play(0, "restart", [this] {
      getSkeleton()->loop(0, "idle");
      setEnabled(true);
    });
  });
}

}  // namespace fennimo
