/*
 * Plays a counting game in rounds, each with two modes told apart by one counter, firesOut_.
 * nextStep lays out the prize and the fires and sets the counter to the number of fires, which
 * sends touches to the tracing base class. A finished number starts the sign's flight, and the
 * flight's end in endPercorso resets the counter to 0, so that taps throw balloons. putOut counts
 * up again, and once every fire is out allFiresOut clears the round and schedules the next, or
 * ends the game.
 */
#include "pages/numbers/ScriviPinguinoPage.h"

#include <array>

#include "core/effects/FollowBone.h"
#include "pages/common/Numerals.h"
#include "pages/common/Throw.h"
#include "pages/common/TracingEffects.h"

namespace fennimo {
namespace {

constexpr char kFire[] = "scrivi_pinguino_fuoco_1.png";
constexpr char kSecondFlame[] = "scrivi_pinguino_fuoco_2.png";
constexpr char kWaterBalloon[] = "scrivi_pinguino_gavettone.png";
// The first three entries of fires_ belong to the windows and the rest to the number, so addFires
// must add the windows' fires first.
constexpr int kWindowFires = 3;
constexpr float kSpeed = 0.7f;  ///< Of the screen's height a second.

/// The fires that break out on the number of each round, in the pixels of its finished picture.
const std::array<std::vector<Vec2>, 5> kFiresOnTheNumber{{
    {{434, 541}, {44, 251}, {514, 221}},
    {{138, 476}, {448, 506}, {328, 246}, {198, 26}},
    {{176, 470}, {476, 450}, {326, 320}, {126, 39}, {446, 60}},
    {{149, 475}, {489, 505}, {249, 285}, {99, 45}, {389, 65}, {479, 285}},
    {{66, 477}, {586, 517}, {216, 327}, {196, 47}, {536, 47}, {357, 207}, {726, 297}},
}};

const std::vector<Vec2>& firesOnTheNumber(int k) {
  // Static, so that the returned reference outlives the call. Round 1 takes the first row, whose
  // three points and the three window fires make six fires in all.
  static const std::vector<Vec2> none;
  return k >= 1 && k <= std::ssize(kFiresOnTheNumber) ? kFiresOnTheNumber[k - 1] : none;
}

}  // namespace

bool ScriviPinguinoPage::init() {
  if (!openFrame("maintheme_3.mp3")) return false;
  // Read before the first round starts, because stepNumber subtracts the steps still left from
  // this total.
  numberOfSteps_ = getNStep();
  const float s = getSfondo()->getScale();

  windows_ = addSprite(*this, "scrivi_pinguino_finestre.png", {}, 0, {0, 0});
  windows_->setScale(s);
  windows_->setPosition(toScreen(
      {0.45f * sfondoSize().width - 0.5f * windows_->getContentSize().width, 0.74f * sfondoSize().height}));

  penguin_ = ActivityPage::addMascot(
      *this, {.skeleton = "skin_CERCHIO_Numbers", .skin = "pinguino", .scale = 0, .z = 3});
  sos_ = addSprite(*this, "scrivi_pinguino_sos.png", {}, 4);
  sos_->setScale(s);
  sos_->setOpacity(0);

  Sprite* front = addSprite(*this, "scrivi_pinguino_finestre_front.png", {}, 3, {0, 0});
  front->setScale(s);
  const Size frontSize = front->getBoundingBox().size;
  front->setPosition(windows_->getPosition() - Vec2(0.03f * frontSize.width, 0.35f * frontSize.height));

  gavettone_ = addSprite(*this, kWaterBalloon, {}, 5);
  gavettone_->setScale(s);
  gavettone_->setOpacity(0);
  followBone(*gavettone_, *penguin_, {"MANO DESTRA", {0, 0.6f}});

  addCelebration({.pictures = balloonSet("numbers", 9), .balloonScale = 0.27f});
  setTrattImagePosition(getScreenSize().at(0.4f, 0.35f));
  setClearPaintAtEnd(true);
  // The penguin is started afraid by each round, not by the frame.
  startFrame("ScriviPinguino Numbers");
  mascot_ = penguin_;
  return true;
}

bool ScriviPinguinoPage::nextStep() {
  // A round without a fire to put out would never lead on. The fires are all one picture: when it is
  // unusable, no round can be played, and the game ends.
  do {
    if (!LineeSplineBasePage::nextStep()) return false;
    // Must come before addFires, which places the number's fires through the prize's position,
    // anchor and scale.
    placePrize();
    addFires(stepNumber());
  } while (fires_.empty());
  const float s = getSfondo()->getScale();
  Sprite& trace = *getTrattImageList().front();
  route_ = getRoute();

  const float scale = trace.getScale();
  trace.runAction(sequence(scaleTo(0, 0), delay(0.3f), scaleTo(1, scale),
                           soundEffect(numberVoice(static_cast<int>(fires_.size())))));

  // Tracing mode.
  firesOut_ = static_cast<int>(fires_.size());
  sos_->setOpacity(0);
  sos_->setFlippedX(false);
  penguin_->startAfraidFSM();
  penguin_->handleInput(INPUT_ARM_DOWN);
  penguin_->getSkeleton()->clearTrack(2);
  penguin_->getSkeleton()->setOpacity(255);
  penguin_->setScale(0);
  penguin_->runAction(scaleTo(1, 0.13f * s));
  gavettone_->setOpacity(0);

  // These are the two windows without the penguin, since addFires adds them first. The fire below
  // the penguin waits for eventLevelEnded.
  for (int i = 0; i < std::min(2, static_cast<int>(fires_.size())); ++i) light(*fires_[i]);
  fireSound_.startLoopSoundAction(*this, "flames.mp3", 10);
  return true;
}

void ScriviPinguinoPage::placePrize() {
  // The number's picture stays where it is, now held by its top-right corner.
  Sprite& trace = *getTrattImageList().front();
  // Half the picture's size is added because the anchor moves from the middle to the corner: a 200
  // by 100 picture centred on (500, 300) gets the position (600, 350) and does not shift. The
  // prize copies both values below, so this comes first.
  trace.setPosition(trace.getPosition() + trace.getBoundingBox().size.middle());
  trace.setAnchorPoint({1, 1});
  Sprite& prize = *getSprPremio();
  prize.stopAllActions();
  prize.setAnchorPoint(trace.getAnchorPoint());
  prize.setPosition(trace.getPosition());
  prize.setOpacity(0);
  prize.setScale(getSfondo()->getScale());
}

void ScriviPinguinoPage::addFires(int k) {
  const auto addFire = [this](Vec2 position, int z) {
    const RefPtr<PLOVA_TouchObject> fire = create<PLOVA_TouchObject>(kFire);
    // A picture that cannot be loaded adds nothing, which is how fires_ can stay empty and make
    // nextStep try another round.
    if (!fire) return;
    // Touches go through it to the number, and it takes none until it is lit.
    fire->setNotPassThrough(false);
    fire->setEnabled(false);
    fire->setScale(0);
    fire->setAnchorPoint({0.5f, 0});
    fire->setPosition(position);
    addChild(fire, z);
    fires_.push_back(fire);
  };

  // The penguin waits at one window, over a fire that breaks out later; the two others burn.
  const int window = static_cast<int>(random32() % 3);
  const auto atWindow = [this](int i, float y) { return windows_->convertToWorldSpace({kWindowX[i], y}); };
  penguin_->setPosition(atWindow(window, 85));
  sos_->setPosition(atWindow(window, 85));
  // With the penguin at window 1, fires_ holds windows 0 and 2, then window 1, then the number's
  // points. The lighting order relies on this.
  for (int i = 0; i < kWindowFires; ++i) {
    if (i != window) addFire(atWindow(i, 30), 2);
  }
  addFire(atWindow(window, 30), 2);

  for (Vec2 point : firesOnTheNumber(k)) addFire(getSprPremio()->convertToWorldSpace(point), 3);
}

void ScriviPinguinoPage::light(PLOVA_TouchObject& fire) {
  // onTouchBegan only puts out enabled fires, so a fire cannot be counted before it is lit.
  fire.setEnabled(true);
  runAnimFuoco(fire, kSecondFlame, getSfondo()->getScale());
}

void ScriviPinguinoPage::eventLevelEnded() {
  playSound("puff.mp3");
  getSprPremio()->setOpacity(255);
  const Size screen = getScreenSize();

  // The last number's second part is flown upside down.
  if (getNStep() == 0) {
    // The second part starts after the first gap longer than 0.3 of the screen's height. From
    // there each y is mirrored: with a height of 1000 and the outline placed at y 350, a point at
    // 200 moves to 450.
    for (std::size_t i = 1; i < route_.size(); ++i) {
      if (distance(route_[i - 1], route_[i]) <= 0.3f * screen.height) continue;
      for (std::size_t j = i; j < route_.size(); ++j)
        route_[j].y = screen.height - route_[j].y - getTrattImagePosition().y;
      break;
    }
  }
  // Timed after the flip, so that the time belongs to the route that is really flown.
  const float seconds = routeSeconds(route_, kSpeed * screen.height);

  penguin_->getSkeleton()->runAction(fadeTo(0.1f, 0));
  sos_->runAction(sequence(
      fadeTo(0.1f, 255),
      flightAlong(
          {.route = route_, .seconds = seconds, .flyOff = screen.width, .gone = [this] { endPercorso(); }})));
  // The fire below the penguin's window lights after half a second. Half a second later all fires
  // rise to z 4, above the windows' front at z 3.
  runAction(sequence(delay(0.5f), call([this] {
                       if (fires_.size() > 2) light(*fires_[2]);
                     }),
                     delay(0.5f), call([this] {
                       for (const auto& fire : fires_) fire->setLocalZOrder(4);
                     })));
  runAction(sequence(delay(seconds + 0.5f), soundEffect("flip.mp3")));
}

void ScriviPinguinoPage::endPercorso() {
  for (std::size_t i = kWindowFires; i < fires_.size(); ++i) {
    PLOVA_TouchObject* fire = fires_[i];
    // The number's fires light 0.3 seconds apart: the first three at 0, 0.3 and 0.6 seconds.
    fire->runAfter(0.3f * static_cast<float>(i - kWindowFires), [this, fire] { light(*fire); });
  }
  // Fire mode.
  firesOut_ = 0;
  gavettone_->setOpacity(255);

  const Size screen = getScreenSize();
  penguin_->startFSM();
  penguin_->handleInput(INPUT_ARM_UP);
  penguin_->setPosition(screen.at(1.25f, 0.2f));
  penguin_->setScale(0.18f * getSfondo()->getScale());
  penguin_->getSkeleton()->setOpacity(255);
  penguin_->runAction(easeOut(moveTo(0.3f, screen.at(0.85f, 0.2f)), 1.5f));
}

bool ScriviPinguinoPage::onTouchBegan(const Touch& touch) {
  if (!isFireMode()) return LineeSplineBasePage::onTouchBegan(touch);

  playSound("splash.mp3");
  reloadInHand(*gavettone_);
  penguin_->handleInput(INPUT_ARM_THROW);
  const float s = getSfondo()->getScale();
  throwAt(
      *this,
      {.thrown = kWaterBalloon, .burst = "scrivi_pinguino_splash.png", .scale = s, .burstAnchor = {0.5f, 0}},
      gavettone_->getPosition(), touch.location);

  // Overlapping fires all go out, each counted.
  for (const auto& fire : fires_) {
    if (fire->getEnabled() && fire->getBoundingBox().contains(touch.location)) putOut(*fire);
  }
  // Checked after the loop and not in putOut, because allFiresOut empties fires_, which the loop
  // is still walking through.
  if (firesOut_ == std::ssize(fires_)) allFiresOut();
  return LineeSplineBasePage::onTouchBegan(touch);
}

void ScriviPinguinoPage::putOut(PLOVA_TouchObject& fire) {
  // Disabled first, so that a second tap on the fading fire does not count it again.
  fire.setEnabled(false);
  fire.stopAllActions();
  for (const auto& flame : fire.getChildren()) {
    flame->stopAllActions();
    flame->setOpacity(0);
  }
  fire.runAction(sequence(delay(0.1f), fadeOut(0.1f)));
  ++firesOut_;
  const bool last = firesOut_ == std::ssize(fires_);
  playSound(numberVoice(firesOut_, last ? NumberVoice::Cheering : NumberVoice::Plain));
}

void ScriviPinguinoPage::allFiresOut() {
  fireSound_.stopLoopSound();
  if (getNStep() == 0) {
    runAfter(1, [this] { eventGameEnded(); });
    return;
  }
  // Emptying fires_ at once leaves it ready for the next round's addFires, while the old sprites
  // stay for 0.5 seconds, longer than the 0.2 that putOut needs to fade them.
  for (const auto& fire : std::exchange(fires_, {})) fire->runAction(sequence(delay(0.5f), removeSelf()));
  cheer(*penguin_);
  penguin_->runAction(
      sequence(delay(2), moveTo(0.5f, {1.25f * getScreenSize().width, penguin_->getPositionY()})));
  getTrattImageList().front()->setOpacity(0);
  Sprite& prize = *getSprPremio();
  prize.runAction(
      sequence(delay(2), backIn(moveTo(1, {-0.5f * getScreenSize().width, prize.getPositionY()}))));
  runAction(sequence(delay(2.6f), soundEffect("slide_whistle.mp3")));
  // Leaves time for both exits: the penguin is gone after 2.5 seconds and the prize after 3.
  runAfter(3.2f, [this] { nextStep(); });
}

}  // namespace fennimo
