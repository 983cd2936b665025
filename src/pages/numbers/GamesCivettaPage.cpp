/*
 * Prepares a whole rocket flight in advance, then plays it round by round while the sky scrolls
 * past the rocket. prepareSteps fills steps_ with disabled objects hung on the sky; nextStep takes
 * the front entry, scrolls to its layer and enables its objects after a delay. objPressed counts
 * them down to zero and calls nextStep again, which launches the rocket and ends the game once
 * steps_ is empty. addSky must run before addRocket and prepareSteps, which need the sky's scale
 * and node, and prepareSteps before nextStep.
 */
#include "pages/numbers/GamesCivettaPage.h"

#include <algorithm>

#include "PLOVA/controls/PLOVA_TouchObject.h"
#include "core/Motion.h"

namespace fennimo {
namespace {

constexpr int kVariants = 3;
/// Each round scrolls the sky by this share of its height; the screen shows about twice as much.
constexpr float kLayer = 1.f / 6;
/// From the second round on, objects wait this share of the sky's height above their place...
constexpr float kRaised = 0.17f;
/// ...and the last rounds bring theirs down by this share as they start.
constexpr float kDescent = 0.15f;
constexpr int kDescendingRounds = 4;
// Longer than the scroll and the descent, which take up to 2 s, so objects can be pressed once
// they have come to rest.
constexpr float kEnabledAfter = 2.4f;
constexpr Color kCounterColour{181, 0, 76};
constexpr int kFlashes = 10;

// One flash takes 0.2 s, so ten last 2 s, as long as the scroll between rounds. Each ends at
// opacity 0, which leaves the fire hidden.
ActionPtr flashes(int times) { return repeat(sequence(fadeTo(0.1f, 255), fadeTo(0.1f, 0)), times); }

}  // namespace

bool GamesCivettaPage::init() {
  if (!NumbersPage::init()) return false;
  playTheme("maintheme_3.mp3");
  positions_.loadConfiguration();
  addSky();
  addRocket();
  zero_ = addSprite(*this, "games_civetta_zero.png", getScreenSize().middle());
  zero_->setScale(0);
  prepareSteps();
  nextStep();
  addCelebration({.pictures = balloonSet("stelle", 5),
                  .modality = BalloonsModality::Falling,
                  .balloonScale = 0.26f,
                  .timeSpeed = 0.6f});
  trackScreen("GamesCivetta Numbers");
  return true;
}

void GamesCivettaPage::addSky() {
  sky_ = addChild(create<Node>());
  const Sprite* low = addSprite(*sky_, "games_civetta_bg1.jpg", {0, 0}, 0, {0, 0});
  const Sprite* high =
      addSprite(*sky_, "games_civetta_bg2.jpg", {0, low->getContentSize().height}, 0, {0, 0});
  const Size sky{low->getContentSize().width, low->getContentSize().height + high->getContentSize().height};
  sky_->setContentSize(sky);
  sky_->setAnchorPoint({0.5f, 0});
  const Size screen = getScreenSize();
  sky_->setPosition(screen.width / 2, 0);
  // A third of the sky covers the screen.
  const Size third{sky.width, sky.height / 3};
  // Guards the divisions below; the sky then keeps its scale.
  if (third.isEmpty()) return;
  const float ratio = std::min(screen.width, screen.height) / std::max(screen.width, screen.height);
  // Picks the scale at which the third covers the screen both ways. With a third of 2048 x 1536
  // and a screen of 1024 x 576, 0.5625 is below 0.75, so the width decides: the scale is 0.5 and
  // the third becomes 1024 x 768.
  sky_->setScale(ratio < third.height / third.width ? screen.width / third.width
                                                    : screen.height / third.height);
}

void GamesCivettaPage::addRocket() {
  const Size screen = getScreenSize();
  rocket_ = addSprite(*this, "games_civetta_razzo_back.png", screen.at(0.2f, 0.5f));
  rocket_->setScale(sky_->getScale());
  mascot_ = addMascot(
      *rocket_, {.skeleton = "skin_CERCHIO_Numbers", .skin = "civetta", .scale = 0.14f, .at = {0.5f, 0.6f}});
  mascot_->startFSM();
  // At -1 the fire lies below the rocket's other pictures; flashFire brings it up from opacity 0.
  fire_ = addSprite(*rocket_, "games_civetta_razzo_fuoco.png", pointInContent(*rocket_, 0.54f, 0.02f), -1);
  fire_->setOpacity(0);
  addSprite(*rocket_, "games_civetta_razzo_front.png", {0, 0}, 0, {0, 0});
  addSprite(*rocket_, "games_civetta_razzo_contatore.png", pointInContent(*rocket_, 0.5f, 0.38f));
}

void GamesCivettaPage::prepareSteps() {
  // Every round's objects wait in the sky from the start, out of reach until their round.
  const auto& rounds = getConfiguration().steps;
  // Rounds are looked up by number from 1, and the first number not found ends the loop.
  for (int k = 1; const configCounterStep* round = findStep(rounds, k); ++k) {
    const int variant = randomBelow(kVariants) + 1;
    const std::vector<Vec2>& places = positions_.positionsOf(variant - 1, k - 1);
    // A round can have no more objects than its layer has places, and one without any is left out.
    if (places.empty()) continue;
    PreparedStep step{.number = k, .variant = variant};
    const int count = drawTarget(*round, 1, std::ssize(places));
    for (int i = 1; i <= count; ++i) {
      // An object that could not be made is left out. nextStep takes its target from the objects
      // that exist, so the round can still be finished.
      if (PLOVA_TouchObject* object = addObject(variant, k, i, places[i - 1])) step.objects.push_back(object);
    }
    if (step.objects.empty()) continue;
    if (steps_.empty()) {
      PLOVA_TouchObject* hinted = randomOf(step.objects);
      // Has to stay longer than kEnabledAfter: hintJump gives up for good on an object that is not
      // enabled yet.
      hinted->runAfter(3, [this, hinted] { hintJump(*hinted); });
    }
    steps_.push_back(std::move(step));
  }
}

PLOVA_TouchObject* GamesCivettaPage::addObject(int variant, int step, int index, Vec2 position) {
  auto object =
      create<PLOVA_TouchObject>(fmt::format("games_civetta_obj_{}_{}_{}.png", variant, step, index));
  if (!object) return nullptr;
  object->setAnchorPoint({0, 1});
  // The anchor makes this the object's top left corner.
  object->setPosition(position + Vec2{0, step > 1 ? kRaised * skyHeight() : 0});
  object->setEnabled(false);
  PLOVA_TouchObject* made = object;
  object->setSelectorPressed([this, made] { objPressed(*made); });
  // Earlier rounds lie in front of later ones, and earlier objects in front within a round: round
  // 1 starts at 50, round 2 at 40. The sky's pictures are at 0, so up to round 5 ten objects a
  // round stay above them.
  return sky_->addChild(object, 60 - 10 * step - (index - 1));
}

bool GamesCivettaPage::nextStep() {
  // With no round prepared at all, init's own call ends up here too.
  if (steps_.empty()) {
    launch();
    return false;
  }
  // The counts left include this round's.
  const bool descending = std::ssize(steps_) <= kDescendingRounds;
  const PreparedStep step = std::move(steps_.front());
  steps_.pop_front();
  const int k = step.number;
  // Rounds keep their configured number even when one before them was left out, so scroll and
  // symbol still fit the objects.
  nstep_ = k;
  target_ = std::ssize(step.objects);
  shot_ = 0;
  current_ = step.objects;

  // Round 1 stays at the foot of the sky; round 3 has scrolled 2/6 of it, one whole third. The
  // bounding box is used because the move needs the scaled height.
  const float scrolled = sky_->getBoundingBox().size.height * kLayer * (k - 1);
  runInstead(*sky_, sequence(easeInOut(moveTo(k == 1 ? 1 : 2, {sky_->getPositionX(), -scrolled}), 2),
                             soundEffect(numberVoice(target_))));
  if (k > 1) {
    playSound("games_civetta_razzo_short.mp3");
    flashFire();
  }

  if (symbol_) symbol_->removeFromParent();
  symbol_ = addSprite(*rocket_, fmt::format("games_civetta_simboli_{}_{}.png", step.variant, k),
                      pointInContent(*rocket_, 0.5f, 0.38f));
  if (counterLabel_) counterLabel_->removeFromParent();
  counterLabel_ =
      addNumberLabel(*rocket_, target_, pointInContent(*rocket_, 0.35f, 0.38f), 80, kCounterColour);

  for (const auto& object : current_) {
    if (descending) object->runAction(easeInOut(moveBy(2, {0, -kDescent * skyHeight()}), 2));
  }
  // current_ still holds this round's objects when this runs, since the round cannot end while
  // they are disabled.
  runAfter(kEnabledAfter, [this] {
    for (const auto& object : current_) object->setEnabled(true);
  });
  return true;
}

void GamesCivettaPage::objPressed(PLOVA_TouchObject& object) {
  // Each object counts once: it is disabled at its first press, though it stays in the sky for its
  // leap of 0.5 s.
  if (!object.getEnabled()) return;
  object.setEnabled(false);
  // A hint's hop would bend the leap.
  object.stopAllActions();
  const Vec2 away = object.getPosition() - Vec2{0, 0.3f * skyHeight()};
  object.runAction(sequence(jumpTo(0.5f, away, 0.15f * skyHeight(), 1), removeSelf()));

  ++shot_;
  runAction(sequence(delay(0.3f), soundEffect("Shoot.mp3")));
  // Shows and speaks what is left: with 5 objects, the second press gives 3.
  counterLabel_->setString(std::to_string(target_ - shot_));
  playSound(numberVoice(target_ - shot_));
  // Leaves the last leap time to finish and remove its object.
  if (shot_ == target_) runAfter(1, [this] { nextStep(); });
}

void GamesCivettaPage::hintJump(PLOVA_TouchObject& object) {
  // The first hit ends the hints, because nothing calls this again after an early return.
  if (shot_ >= 1 || !object.getEnabled()) return;
  PLOVA_TouchObject* hinted = &object;
  object.runAction(sequence(jumpBy(0.5f, {0, 0}, 0.03f * skyHeight(), 1), soundEffect("Pinguino_Boing.mp3"),
                            delay(3 + 2 * randomBelow(10000) / 9999.f),
                            call([this, hinted] { hintJump(*hinted); })));
}

void GamesCivettaPage::flashFire() { runInstead(*fire_, flashes(kFlashes)); }

void GamesCivettaPage::launch() {
  const Size screen = getScreenSize();
  mascot_->setRandomIdleEnabled(false);
  playSound("games_civetta_razzo.mp3");
  // Tilts for 0.5 s and flies out past the top right for 1.5 s. The zero starts growing at 2.5 s,
  // when the rocket has gone.
  rocket_->runAction(sequence(
      easeIn(rotateBy(0.5f, 35), 1),
      easeIn(moveTo(1.5f, {1.2f * screen.width, rocket_->getPositionY() + 1.2f * screen.height}), 2.5f)));
  zero_->runAction(sequence(delay(2.5f), scaleTo(1, sky_->getScale()),
                            soundEffect(numberVoice(0, NumberVoice::Cheering))));
  flashFire();
  // Leaves room for the zero, fully grown at 3.5 s. It also lets init add the celebration first
  // when the launch comes from init.
  runAfter(4.5f, [this] { eventGameEnded(); });
}

}  // namespace fennimo
