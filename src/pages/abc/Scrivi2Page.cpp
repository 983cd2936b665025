/*
 * Runs a letter-writing round that ends in a timed rescue. `init` builds the character, its gun
 * and the burning house, and `eventLevelEnded` then starts separate actions on them that share one
 * clock counted from the finished letter. `nextStep` hides only the gun, so the fire and the cow
 * stay as the first rescue left them.
 */
#include "pages/abc/Scrivi2Page.h"

#include "PLOVA/controls/PLOVA_TouchObject.h"
#include "core/effects/FollowBone.h"
#include "pages/common/Throw.h"

namespace fennimo {
namespace {

constexpr float kJetArrives = 1;  ///< Seconds after the letter is written.

}  // namespace

bool Scrivi2Page::init() {
  if (!openLetterFrame("maintheme_4.mp3")) return false;
  mascot_ = addLetterMascot({.scale = 0.15f, .at = {0.28f, 0.63f}, .mirrored = true, .z = 1});
  mascot_->setRotation(25);
  mascot_->runAction(bob());
  gun_ = addSprite(*this, "Scrivi_5_pistola.png", {}, 5);
  gun_->setScale(getSfondo()->getScale());
  gun_->setOpacity(0);
  followBone(*gun_, *mascot_, {"MANO DESTRA", {0.2f, 0.6f}});
  dressForFlight(*mascot_);
  addHouse();
  addTracingCelebration(BalloonsModality::Falling);
  setTrattImagePosition(getscreenMiddle());
  startFrame("Scrivi2 ABC");
  sayPhrases(*this, {26, 51});
  return true;
}

void Scrivi2Page::addHouse() {
  // The house is part of the background: the cow at the upper window, the fire at the lower one.
  cow_ = addProp("Scrivi_2_mucca.png", {1530, 330}, 0, {0.5f, 0});
  // `rescueCow` finds this picture as the cow's first child, so no other child may come before it.
  addSprite(*cow_, "Scrivi_2_mucca_felice.png", {}, 0, {0, 0})->setOpacity(0);
  // Touches go through it to the letter.
  const RefPtr<PLOVA_TouchObject> fire = create<PLOVA_TouchObject>("Scrivi_2_fuoco_1.png");
  if (fire) fire->setNotPassThrough(false);
  // If the picture can't be created, an empty sprite stands in, so the code that places the fire
  // and puts it out needs no null check.
  fire_ = fire ? RefPtr<Sprite>(fire) : create<Sprite>();
  fire_->setAnchorPoint({0.5f, 0});
  fire_->setPosition({1440, 66});
  getSfondo()->addChild(fire_);
  addProp("Scrivi_2_davanzale01.png", {1490, 336}, 1);
  addProp("Scrivi_2_davanzale02.png", {1429, 70}, 1);
  runAnimFuoco(*fire_, "Scrivi_2_fuoco_2.png", getSfondo()->getScale());
  fireSound_.startLoopSoundAction(*this, "flames.mp3", 10);
}

bool Scrivi2Page::nextStep() {
  if (!LetterTracingPage::nextStep()) return false;
  gun_->setOpacity(0);
  return true;
}

void Scrivi2Page::eventLevelEnded() {
  showFinishedLetter();
  mascot_->setRandomIdleEnabled(false);
  mascot_->handleInput(INPUT_ARM_UP);
  gun_->runAction(sequence(delay(0.2f), fadeIn(0.1f)));
  // The arm goes up at once and the gun shows from 0.2 s; the throw, the splash and the end of the
  // flames' sound come together at 1 s.
  runAction(sequence(delay(kJetArrives), call([this] {
                       mascot_->handleInput(INPUT_ARM_THROW);
                       playSound("splash.mp3");
                       fireSound_.stopLoopSound();
                     })));

  // The jet ("spruzzo") leaves the gun's muzzle for the fire.
  const Vec2 muzzle = gun_->getPosition() + gun_->getBoundingBox().size.at(0.65f, -0.05f);
  // The gun is a child of the page but the fire is a child of the background, so the fire's
  // position is converted to give both ends of the throw in the page's space.
  throwAt(*this,
          {.thrown = "Scrivi_5_pistola_spruzzo.png",
           .burst = "Scrivi_5_splash.png",
           .scale = getSfondo()->getScale(),
           .delay = kJetArrives,
           .flight = 0.2f},
          muzzle, convertPoint(fire_->getPosition(), *getSfondo(), *this));
  // This is 1.1 s, halfway through the jet's flight of 0.2 s.
  putOutFire(*fire_, kJetArrives + 0.1f);
  gun_->runAction(sequence(delay(2 * kJetArrives), fadeOut(0.5f)));
  rescueCow();
  praiseThenNextStep(46, kJetArrives);
}

void Scrivi2Page::rescueCow() {
  cow_->runAction(sequence(delay(kJetArrives), fadeOut(0.1f)));
  // The happy cow fades in over the same 0.1 s in which its parent fades out, which works because
  // a parent's opacity does not carry over to its child here.
  cow_->getChildren().front()->runAction(sequence(delay(kJetArrives), fadeIn(0.1f)));
}

}  // namespace fennimo
