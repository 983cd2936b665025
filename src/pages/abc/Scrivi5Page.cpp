#include "pages/abc/Scrivi5Page.h"

#include <fmt/format.h>

#include "core/effects/FollowBone.h"
#include "pages/common/Throw.h"
#include "pages/common/TracingEffects.h"

namespace fennimo {
namespace {

/// Two points nearer than this, in screen heights, share a leaf.
constexpr float kLeafSpacing = 0.01f;
/// Seconds after the letter is done: the leaves pop up from the first, the sprays from the second, each
/// this far apart.
constexpr float kLeavesFrom = 0.5f, kLeavesApart = 0.15f;
constexpr float kSpraysFrom = 1.4f, kSpraysApart = 0.5f;

}  // namespace

bool Scrivi5Page::init() {
  if (!openLetterFrame("maintheme_4.mp3")) return false;
  setShowArrowAnyPoint(true);
  mascot_ = addLetterMascot({.scale = 0.17f, .at = {0.28f, 0.25f}, .mirrored = true, .z = 3});
  gun_ = addSprite(*this, "Scrivi_5_pistola.png", {}, 5);
  gun_->setScale(getSfondo()->getScale());
  gun_->setOpacity(0);
  followBone(*gun_, *mascot_, {"MANO DESTRA", {0, 0.6f}});
  addTracingCelebration(BalloonsModality::Crossing);
  setTrattImagePosition(toScreen(onSfondo(0.6f, 0.5f)));
  setLineScale(120);
  startFrame("Scrivi5 ABC");
  sayPhrases(*this, {26, 51});
  return true;
}

bool Scrivi5Page::nextStep() {
  // The letter fades in rather than popping up.
  if (!LineeRetteBasePage::nextStep()) return false;
  waitingForSprouts_ = false;
  mascot_->handleInput(INPUT_ARM_DOWN);
  gun_->setOpacity(0);
  addLeaves();
  revealGuides(*this, 2.4f);
  return true;
}

void Scrivi5Page::addLeaves() {
  for (const auto& leaf : std::exchange(leaves_, {})) leaf->removeFromParent();
  const float spacing = kLeafSpacing * getScreenSize().height;
  for (const Chain& chain : getTratti()) {
    for (const Vec2& point : chain) {
      if (std::ranges::any_of(
              leaves_, [&](const auto& leaf) { return distance(leaf->getPosition(), point) <= spacing; }))
        continue;
      Sprite* leaf = addSprite(*this, fmt::format("Scrivi_5_foglia0{}.png", randomBelow(3) + 1), point);
      leaf->setScale(0);
      addSprite(*leaf, "Scrivi_5_germoglio.png", leaf->getContentSize().middle())->setOpacity(0);
      leaves_.emplace_back(leaf);
    }
  }
}

void Scrivi5Page::eventPointAttached() { playSound(letterVoice(getLetter(), "_FON")); }

void Scrivi5Page::eventLevelEnded() {
  mascot_->handleInput(INPUT_ARM_UP);
  gun_->runAction(sequence(delay(0.2f), fadeIn(0.1f)));
  // The letter shows only once it has sprouted.
  getSprPremio()->setOpacity(0);

  const float scale = getSfondo()->getScale();
  for (int i = 0; i < std::ssize(leaves_); ++i) {
    const RefPtr<Sprite> leaf = leaves_[i];
    leaf->runAction(sequence(delay(kLeavesFrom + kLeavesApart * i), call(playSoundMainButton),
                             elasticOut(scaleTo(1, scale), 0.5f)));
    runAction(sequence(delay(kSpraysFrom + kSpraysApart * i), call([this, leaf] { shotPistola(*leaf); })));
  }
  sproutsGrowing_ = static_cast<int>(leaves_.size());
  waitingForSprouts_ = true;
  // A round without leaves ends here.
  runAction(
      sequence(delay(kSpraysFrom + kSpraysApart * std::ssize(leaves_)), call([this] { checkGermogli(); })));
}

void Scrivi5Page::shotPistola(Sprite& leaf) {
  playSound("splash.mp3");
  mascot_->handleInput(INPUT_ARM_THROW);
  // The jet ("spruzzo") leaves the gun's muzzle.
  const Vec2 muzzle = gun_->getPosition() + gun_->getBoundingBox().size.at(0.65f, -0.05f);
  throwAt(*this,
          {.thrown = "Scrivi_5_pistola_spruzzo.png",
           .burst = "Scrivi_5_splash.png",
           .scale = getSfondo()->getScale(),
           .delay = 0,
           .flight = 0.1f},
          muzzle, leaf.getPosition());

  const float wait = randomBetween(0.4f, 0.8f), growth = randomBetween(0.8f, 1.4f);
  leaf.runAction(sequence(delay(wait), fadeOut(growth)));
  leaf.getChildren().front()->runAction(sequence(delay(wait), fadeIn(growth), call([this] {
                                                   --sproutsGrowing_;
                                                   checkGermogli();
                                                 })));
}

void Scrivi5Page::checkGermogli() {
  // Each sprout reports when it has grown, so the round ends once, after the last, whichever of a leaf and
  // its sprout finishes first.
  if (!waitingForSprouts_ || sproutsGrowing_ > 0) return;
  waitingForSprouts_ = false;
  playSound("puff.mp3");
  getSprPremio()->runAction(fadeIn(0.5f));
  for (const auto& leaf : leaves_) leaf->getChildren().front()->runAction(fadeOut(0.5f));
  praiseThenNextStep(46);
}

void Scrivi5Page::eventGameEnded() {
  LetterTracingPage::eventGameEnded();
  gun_->runAction(fadeOut(0.5f));
}

}  // namespace fennimo
