/*
 * Stages a chase along the letter's strokes. Each round `nextStep` plans one road from the strokes
 * and sends the thief along it, and `eventLevelEnded` later drives the car over the same road,
 * with clouds appearing behind it. The separate actions stay in step because they are all timed
 * from `routeTime`, so the road must be planned before any of them starts. Meanwhile `update`
 * turns the two travellers to face the way they move.
 */
#include "pages/abc/Scrivi3Page.h"

#include <algorithm>
#include <cmath>

#include "PLOVA/host/PLOVA_AudioEngine.h"
#include "core/Motion.h"
#include "pages/common/TracingEffects.h"

namespace fennimo {
namespace {

/// Above the refuge's and the garage's fronts.
constexpr int kInFrontZ = 4;
constexpr int kFrontZ = 3;
// Between a building's back picture at 0 and its front at 3, so that a traveller can be seen
// inside it.
constexpr int kTravellerZ = 2;
constexpr int kCloudZ = 1;

/// Screen heights a second, along the road.
constexpr float kRoadSpeed = 0.7f;

}  // namespace

// The last path is never skipped, so the road ends at the door whenever there is a path. No paths
// give an empty road, which the callers can't use, as they read its first point.
std::vector<Vec2> Scrivi3Page::planRoute(const std::vector<Chain>& paths, Vec2 door, float screenHeight) {
  std::vector<Vec2> route;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    // The next stroke starts where this one did: the letter goes over it again.
    if (i + 1 < paths.size() && distance(paths[i + 1].front(), paths[i].front()) < 0.1f * screenHeight)
      continue;
    Chain points = paths[i];
    if (i + 1 == paths.size()) points.push_back(door);
    for (const Vec2& point : points) {
      const float gap = route.empty() ? 0 : distance(point, route.back());
      if (gap > 0.2f * screenHeight && route.size() >= 2) {
        // With a height of 1000 and a road ending in (0, 0), (50, 0), the point (310, 0) is 260
        // away, more than 200. The spacing of 50 fits in 5 times, which adds x = 100, 150, 200,
        // 250 and 300, and then 310 itself follows. Without the filling, a jump would leave a long
        // stretch with no points for the clouds.
        const float spacing = distance(route.back(), route[route.size() - 2]);
        if (spacing > 0) {
          const Vec2 from = route.back();
          const Vec2 step = (point - from) * (spacing / gap);
          const int count = static_cast<int>(gap / spacing);
          for (int k = 1; k <= count; ++k) route.push_back(from + step * static_cast<float>(k));
        }
      }
      route.push_back(point);
    }
  }
  return route;
}

bool Scrivi3Page::init() {
  if (!openLetterFrame("maintheme_4.mp3")) return false;
  addScenery();
  addTracingCelebration(BalloonsModality::Falling);
  setTrattImagePosition(getscreenMiddle());
  startFrame("Scrivi3 ABC");
  sayPhrases(*this, {26, 51});
  scheduleUpdate();
  return true;
}

void Scrivi3Page::addScenery() {
  const float scale = getSfondo()->getScale();
  const auto addPicture = [&](const std::string& file, Vec2 at, int z) {
    Sprite* sprite = addSprite(*this, file, toScreen(onSfondo(at.x, at.y)), z);
    sprite->setScale(scale);
    return sprite;
  };
  for (const auto& [stem, at] :
       {std::pair{"Scrivi_3_garage", Vec2(0.2f, 0.7f)}, {"Scrivi_3_rifugio", {0.8f, 0.14f}}}) {
    addPicture(stem + std::string(".png"), at, 0);
    addPicture(stem + std::string("_front.png"), at, kFrontZ);
  }
  carHome_ = toScreen(onSfondo(0.25f, 0.625f));
  refugeDoor_ = toScreen(onSfondo(0.58f, 0.15f));
  car_ = addPicture("Scrivi_3_macchina.png", {0.25f, 0.625f}, kTravellerZ);
  // The character drives, sitting behind the car's body.
  mascot_ = fennimo::addLetterMascot(*car_, getIdPimbo(), {.scale = 0.1f, .at = {0.45f, 0.96f}, .z = -1});
  thief_ = addPicture("Scrivi_3_ladro.png", {}, kTravellerZ);
  arrested_ = addSprite(*thief_, "Scrivi_3_ladro_arrestato.png", thief_->getContentSize().middle());
  arrested_->setOpacity(0);
}

float Scrivi3Page::routeTime() const { return routeSeconds(route_, kRoadSpeed * getScreenSize().height); }

bool Scrivi3Page::nextStep() {
  // The frame's round without its whistle.
  if (!LineeSplineBasePage::nextStep()) return false;
  // The last round's actions would otherwise go on moving the car away from its new start.
  car_->stopAllActions();
  car_->setPosition(toScreen(onSfondo(0.17f, 0.62f)));
  car_->setScale(0.5f * getSfondo()->getScale());
  popUpTrace();

  thief_->setOpacity(255);
  arrested_->setOpacity(0);
  thief_->stopAllActions();
  thief_->setPosition(getTratti().front().front());

  // The thief's run, the car's wait and the clouds below all read this road or its length.
  route_ = planRoute(getTratti(), refugeDoor_, getScreenSize().height);
  const float seconds = routeTime();
  sendThiefAlong(seconds);
  bringCarOut(seconds);
  addClouds();
  return true;
}

void Scrivi3Page::sendThiefAlong(float seconds) {
  // Measures travel from the new start, so that the jump back to it does not count as a move.
  lastThiefX_ = thief_->getPositionX();
  const float scale = getSfondo()->getScale();
  // For a road of 3 s, the thief reaches its first point at 1.5 s and its end at 4.5 s, then slips
  // into the refuge by 5 s. The shrinking below starts at that same 4.5 s.
  thief_->runAction(sequence(delay(1), call([this] { startSoundMacchina(); }), moveTo(0.5f, route_.front()),
                             catmullRomTo(seconds, route_), moveTo(0.5f, toScreen(onSfondo(0.85f, 0.05f))),
                             call([this] { stopSoundMacchina(); })));
  // Into the refuge.
  thief_->runAction(sequence(delay(seconds + 1.5f), scaleTo(0.5f, 0.5f * scale)));
}

void Scrivi3Page::bringCarOut(float seconds) {
  // A road of 3 s keeps the car waiting 2.5 s; one shorter than half a second would give a
  // negative wait without the limit.
  const float wait = std::max(0.f, seconds - 0.5f);
  car_->runAction(sequence(delay(wait), easeOut(moveTo(1, carHome_), 1)));
  car_->runAction(sequence(delay(wait), easeOut(scaleTo(1, getSfondo()->getScale()), 1)));
}

void Scrivi3Page::addClouds() {
  for (const auto& cloud : std::exchange(clouds_, {})) cloud->removeFromParent();
  // A road of 7 points gets clouds at points 0, 3 and 6. They stay invisible until the car drives
  // by.
  for (std::size_t i = 0; i < route_.size(); i += 3) {
    Sprite* cloud = addSprite(*this, "scrivi_3_nuvola_" + std::to_string(randomBelow(2) + 1) + ".png",
                              route_[i], kCloudZ);
    cloud->setScale(1.2f * getSfondo()->getScale());
    cloud->setOpacity(0);
    clouds_.push_back(cloud);
  }
}

void Scrivi3Page::update(float) {
  if (turnWithTravel(*car_, lastCarX_)) {
    // The character moves to the driver's seat.
    const bool right = car_->isFlippedX();
    mascot_->setMirrored(right);
    mascot_->setPosition(car_->getContentSize().at(right ? 0.45f : 0.55f, 0.98f));
  }
  turnWithTravel(*thief_, lastThiefX_);
}

bool Scrivi3Page::turnWithTravel(Sprite& sprite, float& lastX) const {
  const float moved = sprite.getPositionX() - lastX;
  // `lastX` is kept when the move is too small, so slow travel adds up: on a screen 1000 high,
  // steps of 4 turn the sprite at the third, when it has gone 12. Stretches that run almost
  // straight up or down leave the facing alone.
  if (std::abs(moved) <= 0.01f * getScreenSize().height) return false;
  sprite.setFlippedX(moved > 0);
  lastX = sprite.getPositionX();
  return true;
}

void Scrivi3Page::eventLevelEnded() {
  playSound("puff.mp3");
  mascot_->setRandomIdleEnabled(false);
  const float seconds = routeTime();
  lastCarX_ = car_->getPositionX();
  startSoundMacchina();
  sirenSound_ = PLOVA_AudioEngine::sharedInstance().playEffect("police.mp3");

  // A quick child writes the letter before the car is out: it sets off from wherever it is, at its size.
  car_->setScale(getSfondo()->getScale());
  // This replaces the drive out of the garage, which may still be running. The car is on the road
  // from 1 s after the letter is done, reaches its end at `seconds` + 1, and the siren stops a
  // second later.
  runInstead(*car_, sequence(delay(0.5f), call([this] { car_->setLocalZOrder(kInFrontZ); }),
                             moveTo(0.5f, route_.front()), catmullRomTo(seconds, route_), call([this] {
                               stopSoundMacchina();
                               endPercorso();
                             }),
                             delay(1), call([this] { stopSoundSirena(); })));

  // Puffs follow the car.
  const auto n = static_cast<float>(clouds_.size());
  // The puffs start when the car does and are spread evenly over its drive: with 5 clouds and 4 s
  // they come at 1, 1.8, 2.6, 3.4 and 4.2 s. With no clouds the loop does not run, so nothing is
  // divided by zero.
  for (std::size_t i = 0; i < clouds_.size(); ++i)
    clouds_[i]->runAction(
        sequence(delay(1), delay(seconds / n * static_cast<float>(i)), fadeIn(0.3f), fadeOut(0.9f)));
  runAction(sequence(delay(seconds + 0.5f), soundEffect("flip.mp3")));
  // The finished letter fills in while the car drives.
  getSprPremio()->runAction(sequence(delay(0.3f * seconds), fadeIn(seconds)));
}

void Scrivi3Page::endPercorso() {
  cheer(*mascot_);
  mascot_->setRandomIdleEnabled(true);

  // Hides only the thief's own picture; the arrested one is its child, keeps its own opacity and
  // moves with it.
  thief_->setOpacity(0);
  arrested_->setOpacity(255);
  arrested_->setFlippedX(true);
  // The thief may still be on its way into the refuge.
  runInstead(*thief_, spawn(jumpTo(0.5f, toScreen(onSfondo(0.72f, 0.14f)), 0.05f * getScreenSize().height, 1),
                            scaleTo(0.5f, getSfondo()->getScale()),
                            sequence(delay(0.2f), call([this] { thief_->setLocalZOrder(kInFrontZ); }))));
  praiseThenNextStep(46);
}

void Scrivi3Page::startSoundMacchina() {
  engineSound_ = PLOVA_AudioEngine::sharedInstance().playEffect("accelerazione_macchina.mp3");
}

void Scrivi3Page::stopSoundMacchina() { PLOVA_AudioEngine::sharedInstance().stopEffect(engineSound_); }

void Scrivi3Page::stopSoundSirena() { PLOVA_AudioEngine::sharedInstance().stopEffect(sirenSound_); }

}  // namespace fennimo
