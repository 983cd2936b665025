/*
 * Turns the runner's events into inputs for the mascot's state machine, and offers subclasses the
 * reactions to coins and obstacles.
 */
#include "pages/common/MascotRunnerPage.h"

#include "pages/common/Stumble.h"

namespace fennimo {

void MascotRunnerPage::addRunningMascot(float scale) {
  mascot_ = makeMascot(config_.brum_skel, config_.brum_atlas, config_.brum_skin);
  // A `scale` of 0.5 becomes 1 on a screen 1024 high.
  mascot_->setScale(scale * getScreenSize().height / 512);
  mascot_->setMirrored(true);
  addPersonaggio(mascot_);
  mascot_->startFSM();
}

void MascotRunnerPage::onStartRunPersonaggioEvent() { mascot_->nextInput(INPUT_RUN); }

void MascotRunnerPage::onTapEvent() { mascot_->handleInput(INPUT_JUMP); }

void MascotRunnerPage::bite(Node& coin, const FeedColors& crumbs) {
  mascot_->handleInput(INPUT_BITE);
  coin.setVisible(false);
  playFeedEffect(*this, *mascot_, crumbs, true);
}

void MascotRunnerPage::hit(Node& obstacle) {
  stumble(*this, *mascot_);
  // The hit picture is the first child; without one the obstacle keeps its look.
  if (obstacle.getChildren().empty()) return;
  obstacle.setOpacity(0);
  obstacle.getChildren().front()->setOpacity(255);
}

void MascotRunnerPage::sendFlying(Node& obstacle) {
  // The obstacle is hidden after 1 s, halfway through the 2 s of shrinking that run alongside.
  obstacle.runAction(sequence(moveBy(1, pointInContent(obstacle, 2, 5)), hide()));
  obstacle.runAction(scaleTo(2, 0.3f));
}

}  // namespace fennimo
