/*
 * Runs the celebration at the end of a game. `startHappyEnding` takes one of two ways: rays, whose
 * action sequence ends by calling the ended selector, or repeated launches of balloons beside a
 * separate timer that does so. Each launch draws a picture, picks a flight by the modality and
 * leaves the balloon to remove itself. While `happyMusicId_` is 0 or more, the music is turned
 * down and `stopJingle` still has to put it back.
 */
#include "PLOVA/layers/PLOVA_Balloon.h"

#include <algorithm>

#include "PLOVA/PLOVA_GameManager.h"
#include "PLOVA/controls/PLOVA_SkeletonNode.h"
#include "PLOVA/controls/PLOVA_TouchObject.h"
#include "PLOVA/host/PLOVA_AudioEngine.h"
#include "PLOVA/host/StoreKeys.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"

namespace fennimo {
namespace {

constexpr float kTension = 0.2f;

/// A way across the screen: where it starts, the wait before it and the move itself.
struct Flight {
  Vec2 start;
  float waitSeconds;
  ActionPtr move;
};

float eitherWay(float amount) { return randomBool() ? amount : -amount; }

// Four points from below the screen to above it, the later three pushed aside at random. With a
// screen 900 high and a balloon of 150 they are 400 apart: -150, 250, 650 and 1050 before the
// drift, which shifts the height by 1 to 7% of the screen's either way.
Flight rising(Size screen, float balloonHeight) {
  const Vec2 start{randomBetween(0, screen.width), -balloonHeight};
  std::vector<Vec2> points{start};
  for (int n = 1; n <= 3; ++n) {
    const Vec2 drift{eitherWay(randomBetween(0.04f, 0.14f)), eitherWay(randomBetween(0.01f, 0.07f))};
    points.push_back(start + Vec2{0, n * (screen.height + 2 * balloonHeight) / 3} + screen.at(drift));
  }
  return {start, randomBetween(0.1f, 2.5f), cardinalSplineTo(randomBetween(4, 5.5f), points, kTension)};
}

// An arc that starts and ends two balloon heights below the screen's lower edge. From the left on
// a screen 1000 wide, a start of -100 and a reach of 300 give the x values -100, 200 and 500.
Flight crossing(Size screen, float balloonHeight) {
  const bool fromLeft = randomBool();
  const Vec2 start{((fromLeft ? 0 : 1) + randomBetween(-0.25f, 0.25f)) * screen.width, -2 * balloonHeight};
  const float reach = (fromLeft ? 1 : -1) * randomBetween(0.2f, 0.5f) * screen.width;
  const std::vector<Vec2> points{
      start, {start.x + reach, randomBetween(0.8f, 1) * screen.height}, start + Vec2{2 * reach, 0}};
  return {start, randomBetween(0.1f, 1), cardinalSplineTo(randomBetween(2.4f, 4.4f), points, kTension)};
}

Flight falling(Size screen, float balloonHeight) {
  const Vec2 start{randomBetween(0, screen.width), screen.height + balloonHeight};
  return {start, randomBetween(0.1f, 0.6f), moveTo(randomBetween(1.5f, 2.5f), {start.x, -balloonHeight})};
}

/// By `PLOVA_Balloon::BalloonsModality`.
constexpr Flight (*kFlights[])(Size, float) = {rising, crossing, falling};

bool anotherGameFollows() {
  if (store().get(keys::kSequenceScenesTestEnabled) != 1) return false;
  const auto& game = PLOVA_GameManager::current();
  return game.getIdNextSequenceScene() != game.getMainScene();
}

}  // namespace

PLOVA_Balloon::PLOVA_Balloon(std::vector<std::string> images, std::string explosionSkeletonFile,
                             std::string explosionAtlasFile)
    : balloonImages_(std::move(images)),
      explosionSkeletonFile_(std::move(explosionSkeletonFile)),
      explosionAtlasFile_(std::move(explosionAtlasFile)) {}

// A layer that goes in mid-celebration would otherwise leave the music turned down.
PLOVA_Balloon::~PLOVA_Balloon() { stopJingle(); }

bool PLOVA_Balloon::init() {
  if (!PLOVA_Layer::init()) return false;
  enableSingleTouch();
  // An unseen explosion keeps the skeleton loaded, so that the first pop comes without a stutter.
  if (Node* unseen = addExplosion()) unseen->setVisible(false);
  return true;
}

void PLOVA_Balloon::startHappyEnding() {
  blockTouches_ = disableTouchOnStart_;
  if (anotherGameFollows()) {
    showRaggiera();
  } else {
    showBalloons();
  }
}

void PLOVA_Balloon::showRaggiera() {
  Node* rays = addChild(makeSprite("Win_raggi.png"));
  rays->setPosition(getscreenMiddle());
  rays->setScale(1.5f * getScreenSize().width / std::max(rays->getContentSize().width, 1.f));
  rays->setOpacity(0);
  PLOVA_AudioEngine::sharedInstance().playEffect("wow.mp3");
  PLOVA_AudioEngine::sharedInstance().playEffect("trombe.mp3");
  rays->runAction(sequence(fadeIn(0.5f), rotateBy(5, 120), fadeOut(0.5f), call([this] { endRaggiera(); })));
}

void PLOVA_Balloon::showBalloons() {
  // The lower limit keeps a spacing of 0 from dividing by zero. The defaults, 13 s and 1 s, give
  // 13 launches, the last at 13 s, and the end at 17 s.
  const float interval = std::max(timeSpeed_, kFrameSeconds);
  const int count = static_cast<int>(duration_ / interval + 1e-3f);  // One due at the very end still leaves.
  runAction(repeat(sequence(delay(interval), call([this] { startBalloon(); })), count));
  // A rising balloon can take 2.5 + 5.5 = 8 s, so the end may come while late ones are still in
  // flight.
  runAfter(duration_ + 4, [this] { callEventEnded(); });

  auto& audio = PLOVA_AudioEngine::sharedInstance();
  happyMusicId_ = audio.playEffect("happy_win_long.mp3");
  if (happyMusicId_ >= 0) audio.setBackgroundMusicVolume(0.0001f);
}

void PLOVA_Balloon::startBalloon() {
  RefPtr<PLOVA_TouchObject> balloon;
  // Pictures are drawn like cards from a shrinking copy, refilled when empty. One that can't be
  // made into a balloon is struck from the full list too, so the loop ends even if none works.
  while (!balloon && !balloonImages_.empty()) {
    if (remainingImages_.empty()) remainingImages_ = balloonImages_;
    const auto image = remainingImages_.begin() + randomBelow(static_cast<int>(remainingImages_.size()));
    balloon = create<PLOVA_TouchObject>(*image);
    // `image` points into `remainingImages_`, so its name must be used before the erase below.
    if (!balloon) std::erase(balloonImages_, *image);
    remainingImages_.erase(image);
  }
  if (!balloon) return;

  const float height = getScreenSize().height * scaleBalloon_;
  Flight flight = kFlights[static_cast<int>(modality_)](getScreenSize(), height);
  balloon->setScale(height / balloon->getContentSize().height);
  balloon->setPosition(flight.start);
  balloon->setSelectorPressed(callback(this, &PLOVA_Balloon::balloonPressed));
  balloon->runAction(sequence(delay(flight.waitSeconds), std::move(flight.move), removeSelf()));
  if (modality_ != BalloonsModality::Rising) {
    const float turn = eitherWay(360);
    balloon->runAction(repeatForever(rotateBy(randomBetween(1, 2), turn)));
  }
  addChild(balloon);
}

void PLOVA_Balloon::balloonPressed(Node* balloon) {
  // Only hidden: the balloon's own flight still removes it at its end.
  balloon->setVisible(false);
  if (Node* explosion = addExplosion()) {
    explosion->setPosition(balloon->getPosition());
    explosion->setScale(getScreenSize().height / 200 * scaleExplosion_);
  }
  PLOVA_AudioEngine::sharedInstance().playEffect(fmt::format("fireworks_{}.mp3", 1 + randomBelow(4)));
}

Node* PLOVA_Balloon::addExplosion() {
  auto* explosion = addChild(create<PLOVA_SkeletonNode>(explosionSkeletonFile_, explosionAtlasFile_, true));
  if (explosion) explosion->getSkeleton()->play(0, "animation");
  return explosion;
}

void PLOVA_Balloon::callEventEnded() {
  // The handler runs before the members below are read, so this layer must outlive the call.
  ended_(this);
  if (happyMusicId_ >= 0) PLOVA_AudioEngine::sharedInstance().playEffect("applausi.mp3");
  stopJingle();
}

void PLOVA_Balloon::stopJingle() {
  if (happyMusicId_ < 0) return;
  auto& audio = PLOVA_AudioEngine::sharedInstance();
  // With the id back at -1, a second call, such as the destructor's after a normal end, does
  // nothing.
  audio.stopEffect(std::exchange(happyMusicId_, -1));
  audio.setBackgroundMusicVolume(PLOVA_AudioEngine::kMusicVolume);
}

}  // namespace fennimo
