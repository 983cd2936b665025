#include "pages/savanna/LogicaLeonePage.h"

#include <algorithm>

#include "core/effects/FeedEffect.h"
#include "core/effects/FollowBone.h"

namespace fennimo {
namespace {

/// The lion's scale, for each pixel of the background's width.
constexpr float kMascotScale = 0.000055f;
/// Where the prize waits, in the background's pixels.
constexpr Vec2 kPrizePlace{1510, 688};
/// The first rung's left edge, as a share of the background's width.
constexpr float kLadderStart = 0.2f;
constexpr float kJumpSeconds = 0.6f;
/// The seconds from a finished ladder to the next round: the food is eaten, the crown only put on.
constexpr float kFoodRoundSeconds = 8;
constexpr float kCrownRoundSeconds = 5;
constexpr int kClimbTag = 7;
constexpr int kLowestRungZ = 1;

}  // namespace

bool LogicaLeonePage::init() {
  if (!CounterPage::init()) return false;
  playTheme("maintheme_3.mp3");
  enableSingleTouch();
  loadSfondo();
  mascot_ = makeMascot("skin_ESAGONO_Savana.skel", "skin_ESAGONO_Savana.atlas", "leone");
  mascot_->setContentSize(kMascotBox);
  mascot_->startFSM();
  prize_ = addSprite(*this, "Logica_leone_corona.png", {}, 1);
  addCelebration({.pictures = balloonSet("stelle", 5),
                  .modality = BalloonsModality::Crossing,
                  .balloonScale = 0.26f,
                  .explosionScale = 0.2f,
                  .timeSpeed = 0.3f});
  nextStep();
  trackScreen("LogicaLeone Savana");
  return true;
}

bool LogicaLeonePage::nextStep() {
  if (!CounterPage::nextStep()) return false;
  prize_->setPicture(getNstep() >= kCrownRound
                         ? "Logica_leone_corona.png"
                         : fmt::format("Logica_leone_cibo0{}.png", (random32() & 3) + 1));
  prize_->setScale(getSfondo()->getScale());
  prize_->setPosition(toScreen(kPrizePlace));
  prize_->setOpacity(255);

  if (row_.getPieces().empty()) buildLadder(std::clamp(getCounterFrom(), kFewestRungs, kMostRungs));
  // Every round climbs the same ladder: without one there is nothing to play.
  if (row_.getPieces().empty()) {
    eventGameEnded();
    return false;
  }
  Node& lowest = *row_.getPieces().front();
  mascot_->stopAllActionsByTag(kClimbTag);
  mascot_->setPosition(pointInContent(lowest, 0.5f, 1));  // It stands on the rung.
  lowest.setLocalZOrder(kLowestRungZ);
  row_.shuffle();
  rowTakesTouches_ = true;
  return true;
}

void LogicaLeonePage::buildLadder(int rungs) {
  for (int i = 0; i < rungs; ++i) {
    Sprite* rung = addProp(fmt::format("Logica_leone_scala0{}.png", i + 1), {}, 0, {0.5f, 0});
    rung->setTag(i);
    rung->setPosition(kLadderStart * sfondoSize().width + (i + 0.5f) * rung->getBoundingBox().size.width, 0);
    row_.add(*rung);
  }
  if (!row_.canAllBeTaken()) {
    for (const auto& rung : row_.getPieces()) rung->removeFromParent();
    row_.clear();
    return;
  }
  Node& lowest = *row_.getPieces().front();
  mascot_->setScale(sfondoSize().width / lowest.getScaleX() * kMascotScale,
                    sfondoSize().width / lowest.getScaleY() * kMascotScale);
  mascot_->setMirrored(true);
  lowest.addChild(mascot_);
}

// The climb.

void LogicaLeonePage::eventRowSolved() {
  tossPrize();
  mascot_->setRandomIdleEnabled(false);
  climb();
  runAfter(getNstep() >= kCrownRound ? kCrownRoundSeconds : kFoodRoundSeconds, [this] { nextStep(); });
}

void LogicaLeonePage::climb() {
  const Nodes& rungs = row_.getPieces();
  // The lion stands in the middle of the lowest rung, and the rungs are as wide as each other.
  const float rungWidth = 2 * mascot_->getPositionX();
  const float jumpHeight = mascot_->getBoundingBox().size.height;
  Vec2 at = mascot_->getPosition();
  std::vector<ActionPtr> jumps;
  for (int k = 1; k < std::ssize(rungs); ++k) {
    at += Vec2{rungWidth, rungs[k]->getContentSize().height - rungs[k - 1]->getContentSize().height};
    jumps.push_back(jumpTo(kJumpSeconds, at, jumpHeight, 1));
    jumps.push_back(soundEffect("saltello_boing.mp3"));
  }
  // Off the top rung to the prize.
  jumps.push_back(jumpTo(kJumpSeconds, at + Vec2{rungWidth, 0}, jumpHeight, 1));
  jumps.push_back(call([this] { endSequenceJumpUp(); }));
  mascot_->runAction(sequence(std::move(jumps)), kClimbTag);
}

void LogicaLeonePage::tossPrize() {
  const float height = prize_->getBoundingBox().size.height;
  const bool crown = getNstep() >= kCrownRound;
  if (!crown) {
    mascot_->handleInput(INPUT_OPEN_MOUTH);
    mascot_->nextInput(INPUT_MOUTH_BREATH);
  }
  // The crown flies higher, to come down on the lion's head.
  const float rise = crown ? 2 * height : height;
  const float jumpHeight = crown ? 2.5f * height : 2 * height;
  // It leaps as the lion makes its last jump.
  const float wait = kJumpSeconds * std::ssize(row_.getPieces()) - kJumpSeconds;
  prize_->runAction(sequence(delay(wait), soundEffect("slide_whistle.mp3"),
                             spawn(jumpTo(kJumpSeconds, prize_->getPosition() + Vec2{0, rise}, jumpHeight, 1),
                                   rotateBy(kJumpSeconds, 360))));
}

void LogicaLeonePage::endSequenceJumpUp() {
  if (getNstep() >= kCrownRound) {
    crownOnHead_ = true;
    followBone(*prize_, *mascot_, {.bone = "CAPPELLO"});
  } else {
    mascot_->handleInput(INPUT_CLOSE_MOUTH_CHEWING);
    mascot_->nextInput(INPUT_CHEW_OK);
    prize_->setOpacity(0);
    playFeedEffect(*this, *mascot_);
  }
  mascot_->setRandomIdleEnabled(true);
}

}  // namespace fennimo
