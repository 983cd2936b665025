/*
 * Drives a runner game with a tractor and its passenger, turning the base class's events into
 * effects. A coin sets off leaves, a flying cob and a sound; an obstacle makes the mascot stumble
 * and then fades. The tractor is built first because the mascot is attached to it, and the engine
 * sound lasts from init until the page is destroyed.
 */
#include "pages/farm/RunnerFarmPage.h"

#include "PLOVA/host/PLOVA_AudioEngine.h"
#include "engine/scene/ParticleSystem.h"
#include "pages/common/Stumble.h"

namespace fennimo {

RunnerFarmPage::~RunnerFarmPage() { PLOVA_AudioEngine::sharedInstance().stopEffect(engineSound_); }

bool RunnerFarmPage::init() {
  if (!RunnerBasePage::init()) return false;
  addTractor();
  mascot_ = addMascot(*tractor_, {.skeleton = "skin_CERCHIO_Farm",
                                  .skin = "renna",
                                  .scale = 0.15f,
                                  .at = {0.65f, 0.9f},
                                  .mirrored = true,
                                  .z = -1});
  mascot_->startFSM();
  // The id is kept so that the destructor can stop the sound; if init returns early it is still
  // -1.
  engineSound_ = PLOVA_AudioEngine::sharedInstance().playEffect("tractor_runner.mp3", true);
  trackScreen("Runner Farm");
  return true;
}

void RunnerFarmPage::addTractor() {
  tractor_ = create<Tractor>("log_cani_trattore", 0.34f);
  // With the anchor at the middle of the right edge, the tractor's position is its front end,
  // which is also where leaves and cobs start.
  tractor_->setAnchorPoint({1, 0.5f});
  tractor_->setScale(0.5f);
  addPersonaggio(tractor_);

  // The engine ticks over until the first tap.
  const Vec2 home = tractor_->getPosition();
  // Measured after scaling, so a tractor 400 wide on screen shakes by 4 to either side. One full
  // shake takes 0.2 s.
  const Vec2 shiver = tractor_->getBoundingBox().size.at(0.01f, 0);
  tractor_->runAction(repeatForever(sequence(moveTo(0.05f, home + shiver), moveTo(0.05f, home),
                                             moveTo(0.05f, home - shiver), moveTo(0.05f, home))));
}

void RunnerFarmPage::onFirstTapEvent() {
  tractor_->keepWheelsTurning();
  playSound("tractor.mp3");
}

void RunnerFarmPage::onCoinBeginContactEvent(Node* coin) {
  coin->setVisible(false);
  scatterLeaves();
  throwCob();
  playSound("coin.mp3");
}

void RunnerFarmPage::scatterLeaves() {
  ParticleSystem* leaves = addChild(create<ParticleSystem>("Fogliette.plist"));
  // Without the particle effect only the leaves are left out; the cob and the sound still follow.
  if (!leaves) return;
  const Size tractor = tractor_->getContentSize();
  ParticleSettings& settings = leaves->settings();
  // At 20 a second for 0.4 s, about 8 leaves come out.
  settings.duration = 0.4f;
  settings.emissionRate = 20;
  settings.removeOnFinish = true;
  settings.startSize = {0.1f * tractor.width, 0.05f * tractor.width};
  settings.endSize = {ParticleSettings::kSameAsStart};
  settings.positionVariance = tractor.at(0.05f, 0.03f);
  leaves->setPosition(tractor_->getPosition());
}

void RunnerFarmPage::throwCob() {
  Sprite* cob = addSprite(*this, "log_capre_pannocchia.png", tractor_->getPosition());
  cob->setScale(0.5f);
  cob->setRotation(360 * randomUnit());
  const float seconds = randomBetween(1, 2);
  // On a screen of 2000 by 1000 the cob lands 1200 to the left and 250 to 500 higher, on an arc of
  // 150 to 300.
  const Vec2 way = getScreenSize().at(-0.6f, 0.25f * (1 + randomUnit()));
  const float height = 0.15f * getScreenSize().height * (1 + randomUnit());
  // Gives a turn between -540 and 900 degrees.
  const float spin = 720 * randomBetween(-1, 1) + 180;
  cob->runAction(sequence(
      spawn(jumpBy(seconds, way, height, 1), rotateBy(seconds, spin), fadeOut(seconds), scaleTo(seconds, 0)),
      removeSelf()));
}

void RunnerFarmPage::onObstacleBeginContactEvent(Node* obstacle) {
  stumble(*this, *mascot_);
  // The obstacle stays for 0.45 s while the stumble begins, and is hidden after 0.65 s.
  obstacle->runAction(sequence(delay(0.45f), fadeOut(0.2f), hide()));
  playSound("trattore_crash.mp3");
}

}  // namespace fennimo
