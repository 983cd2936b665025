/*
 * Plays rounds in which a traced number becomes the route of an aeroplane. nextStep brings the
 * aeroplane home and prepares hidden penguins and clouds; eventLevelEnded sends it along the
 * stored route while the clouds and the prize appear. When it has left the screen, endPercorso
 * counts the penguins aloud and schedules the next round. Meanwhile update turns the aeroplane by
 * comparing its x with lastX_, and a single looping drone, tracked by planeSound_, accompanies the
 * arrival and the flight.
 */
#include "pages/numbers/ScriviRandagioPage.h"

#include <array>
#include <cmath>

#include "PLOVA/host/PLOVA_AudioEngine.h"
#include "pages/common/Numerals.h"
#include "pages/common/TracingEffects.h"

namespace fennimo {
namespace {

constexpr char kPlaneSound[] = "scrivi_randagio_aereo.mp3";
// Between the hangar at z 0 and its front at z 3.
constexpr int kPlaneZ = 2;
/// Over the clouds and the hangar's front while it flies the number.
constexpr int kFlyingZ = 20;
constexpr float kSpeed = 0.7f;  ///< Of the screen's height a second.

/// Where the penguins of the numbers 1 to 5 pop up, in the background's pixels.
const std::array<std::vector<Vec2>, 5> kPenguinPlaces{{
    {{632, 257}},
    {{518, 142}, {753, 373}},
    {{518, 142}, {632, 257}, {745, 131}},
    {{518, 142}, {753, 373}, {745, 131}, {511, 381}},
    {{632, 257}, {518, 142}, {745, 131}, {511, 381}, {753, 373}},
}};

/// The penguins of round `k`, which shows the number k - 1. None beyond the table.
const std::vector<Vec2>& penguinPlaces(int k) {
  static const std::vector<Vec2> none;
  // Round 1 shows zero and has no penguins, round 2 takes the first row with one, and round 6 the
  // last with five.
  return k >= 2 && k - 2 < std::ssize(kPenguinPlaces) ? kPenguinPlaces[k - 2] : none;
}

}  // namespace

// The drone loops, so it would go on sounding after the page is gone.
ScriviRandagioPage::~ScriviRandagioPage() { stopSoundAereo(); }

bool ScriviRandagioPage::init() {
  if (!openFrame("maintheme_1.mp3")) return false;
  totalSteps_ = getNStep();
  const float scale = getSfondo()->getScale();

  // The aeroplane leaves between the hangar and its front.
  const Vec2 hangar = toScreen(onSfondo(0.25f, 0.73f));
  addSprite(*this, "scrivi_randagio_hangar.png", hangar, 0)->setScale(scale);
  addSprite(*this, "scrivi_randagio_hangar_front.png", hangar, 3)->setScale(scale);
  home_ = toScreen(onSfondo(0.3f, 0.62f));
  aereo_ = addSprite(*this, "scrivi_randagio_aereo.png", home_, kPlaneZ);
  aereo_->setScale(scale);
  lastX_ = static_cast<int>(home_.x);
  mascot_ = ActivityPage::addMascot(*aereo_, {.skeleton = "skin_TRIANGOLO_Numbers",
                                              .skin = "gatto tigrato",
                                              .scale = 0.09f,
                                              .at = {0.55f, 0.98f},
                                              .mirrored = true,
                                              .z = -1});
  addCelebration(
      {.pictures = balloonSet("numbers", 9), .modality = BalloonsModality::Falling, .balloonScale = 0.27f});
  setTrattImagePosition(getScreenSize().at(0.65f, 0.45f));
  // Comes after the aeroplane and the cat exist, because update uses both without a check.
  scheduleUpdate();
  startFrame("ScriviRandagio Numbers");
  return true;
}

bool ScriviRandagioPage::nextStep() {
  if (!LineeSplineBasePage::nextStep()) return false;
  const int k = stepNumber();
  comeHome(true);
  // The old penguins must go before the new ones are added, since endPercorso counts whatever
  // pinguini_ holds.
  for (const auto& penguin : std::exchange(pinguini_, {})) penguin->removeFromParent();

  Sprite& trace = *getTrattImageList().front();
  const float scale = trace.getScale();
  trace.setScale(0);
  trace.runAction(scaleTo(1, scale));
  getSprPremio()->setPosition(trace.getPosition());
  getSprPremio()->setOpacity(0);
  flightPoints_ = getRoute();

  for (Vec2 place : penguinPlaces(k)) {
    Sprite* penguin = addProp("scrivi_randagio_obj_pinguino.png", place);
    penguin->setScale(0);
    pinguini_.push_back(penguin);
  }

  // The clouds are drawn in the shape of the number.
  for (const auto& cloud : std::exchange(nuvole_, {})) cloud->removeFromParent();
  // Every third point gets a cloud, so 30 points give 10 clouds. They stay invisible until the
  // flight.
  for (std::size_t i = 0; i < flightPoints_.size(); i += 3) {
    const std::string picture = fmt::format("scrivi_randagio_nuvola_{}_{}.png", k - 1, random32() % 2 + 1);
    Sprite* cloud = addSprite(*this, picture, flightPoints_[i], 1);
    cloud->setScale(1.2f * getSfondo()->getScale());
    cloud->setOpacity(0);
    nuvole_.push_back(cloud);
  }
  return true;
}

void ScriviRandagioPage::comeHome(bool droning) {
  aereo_->stopActionByTag(kArrivalTag);
  aereo_->setPosition({-0.5f * getScreenSize().width, home_.y + 0.3f * getScreenSize().height});
  aereo_->setFlippedX(false);
  // The sequence needs a last action in either case, so a silent arrival ends with an empty delay.
  ActionPtr landed = droning ? call([this] { stopSoundAereo(); }) : delay(0);
  // The tag lets eventLevelEnded cancel this arrival alone when the number is finished early.
  aereo_->runAction(sequence(easeOut(moveTo(2, home_), 2), std::move(landed)), kArrivalTag);
  if (droning) playSoundAereo();
}

void ScriviRandagioPage::update(float /*seconds*/) {
  const float x = aereo_->getPositionX();
  // Small moves leave lastX_ as it is, so they add up until they pass 1% of the screen's height.
  // On a height of 1000 with lastX_ at 300, x 305 changes nothing and x 311 turns the aeroplane
  // right.
  if (std::abs(x - static_cast<float>(lastX_)) <= 0.01f * getScreenSize().height) return;
  const bool left = x < static_cast<float>(lastX_);
  aereo_->setFlippedX(left);
  // The cat faces the way that the aeroplane flies, and keeps to its cockpit.
  mascot_->setMirrored(!left);
  // The cockpit lies 0.05 of the width off the middle, so flipping the picture moves it from 0.55
  // to 0.45.
  mascot_->setPosition(pointInContent(*aereo_, left ? 0.45f : 0.55f, 0.98f));
  lastX_ = static_cast<int>(x);
}

void ScriviRandagioPage::eventLevelEnded() {
  playSound("puff.mp3");
  mascot_->setRandomIdleEnabled(false);
  const Size screen = getScreenSize();
  const float seconds = routeSeconds(flightPoints_, kSpeed * screen.height);

  // A child who writes quickly overtakes the aeroplane's arrival, whose move and drone would outlast it.
  aereo_->stopActionByTag(kArrivalTag);
  // Makes update judge the direction from the start of the route. An empty route has no first
  // point, so the old value stays.
  lastX_ = flightPoints_.empty() ? lastX_ : static_cast<int>(flightPoints_.front().x);
  playSoundAereo();
  aereo_->runAction(flightAlong({.route = flightPoints_,
                                 .seconds = seconds,
                                 .flyOff = screen.width,
                                 .onRoute = [this] { aereo_->setLocalZOrder(kFlyingZ); },
                                 .offRoute = [this] { stopSoundAereo(); },
                                 .gone =
                                     [this] {
                                       // Lowered again before endPercorso, so that the next
                                       // arrival passes between the hangar and its front.
                                       aereo_->setLocalZOrder(kPlaneZ);
                                       endPercorso();
                                     }}));

  // The clouds puff up behind it.
  const float n = static_cast<float>(nuvole_.size());
  // The starts are spread evenly over the flight: with 4 seconds and 8 clouds, cloud 2 appears
  // after 1.5 seconds. Without clouds n is 0, but the loop then never divides by it.
  for (std::size_t i = 0; i < nuvole_.size(); ++i) {
    nuvole_[i]->runAction(
        sequence(delay(0.5f + seconds * static_cast<float>(i) / n), fadeIn(0.3f), fadeOut(0.9f)));
  }
  runAction(sequence(delay(seconds + 0.5f), soundEffect("flip.mp3")));
  getSprPremio()->runAction(sequence(delay(0.3f * seconds), fadeIn(seconds)));
}

void ScriviRandagioPage::endPercorso() {
  const int m = static_cast<int>(pinguini_.size());
  // The penguins pop up 0.6 seconds apart, at 1, 1.6 and 2.2 seconds for three, and the last one
  // gets the cheering voice.
  for (int i = 0; i < m; ++i) {
    const std::string voice = numberVoice(i + 1, i + 1 == m ? NumberVoice::Cheering : NumberVoice::Plain);
    pinguini_[i]->runAction(sequence(delay(1 + 0.6f * static_cast<float>(i)), soundEffect(voice),
                                     elasticOut(scaleTo(1, 1.3f), 0.5f)));
  }
  // Zero has no penguins to count, so its name is spoken here instead.
  if (stepNumber() == 1) runAction(sequence(delay(1), soundEffect(numberVoice(0, NumberVoice::Cheering))));
  cheer(*mascot_);
  mascot_->setRandomIdleEnabled(true);
  getTrattImageList().front()->setOpacity(0);

  // For three penguins a is 2.8: the prize pulses from 2.2 seconds, together with the last
  // penguin, until 2.8, and the next round is asked for at 4.3.
  const float a = 1 + 0.6f * static_cast<float>(m);
  Sprite& prize = *getSprPremio();
  const float scale = prize.getScale();
  prize.runAction(sequence(delay(a - 0.6f), scaleTo(0.3f, 1.1f * scale), scaleTo(0.3f, scale)));
  runAfter(a + 1.5f, [this] { nextStep(); });
  // After the last number no further round brings the aeroplane back, so it returns here, without
  // the drone.
  if (getNStep() == 0) comeHome(false);
}

void ScriviRandagioPage::playSoundAereo() {
  // Only one id is kept, so a drone still playing must be stopped before its id is overwritten, or
  // nothing could stop it later.
  stopSoundAereo();
  planeSound_ = PLOVA_AudioEngine::sharedInstance().playEffect(kPlaneSound, true);
}

void ScriviRandagioPage::stopSoundAereo() {
  PLOVA_AudioEngine::sharedInstance().stopEffect(planeSound_);
  planeSound_ = -1;
}

}  // namespace fennimo
