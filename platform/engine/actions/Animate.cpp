/*
 * Builds a sequence that sets each picture and then waits out its time, so the last picture too is
 * held before the action ends.
 */
#include "engine/actions/Animate.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

namespace engine {

ActionPtr animate(Animation animation) {
  std::vector<ActionPtr> steps;
  for (auto& frame : animation.frames) {
    steps.push_back(callWithNode([picture = std::move(frame.picture)](Node& node) {
      if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setSpriteFrame(picture);
    }));
    steps.push_back(delay(frame.seconds));
  }
  return sequence(std::move(steps));
}

}  // namespace engine
