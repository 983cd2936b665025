/*
 * Builds a picture with a letter beside it from the group's copy of a word, and runs its idle and
 * departure movements. `init` and `setParola` both go through `setup`, which drops the old nodes
 * first and leaves both pointers null when there is no word, so the animations test the picture
 * before they touch either node. The idle loop renews itself through an action on the label.
 */
#include "pages/abc/Special1Group.h"

#include "core/Layout.h"
#include "core/dictionary/Spelling.h"
#include "pages/abc/LetterFrame.h"
#include "pages/common/CountedThing.h"
#include "pages/common/HintWiggle.h"

namespace fennimo {
namespace {

constexpr float kLetterSize = 120;
constexpr float kPictureScale = 0.25f;
constexpr float kEscapeSeconds = 1.5f;

}  // namespace

bool Special1Group::init() {
  if (!EsploraGroup::init()) return false;
  setup();
  return true;
}

void Special1Group::setParola(const ParolaObj* word) {
  parola_ = word ? std::optional(*word) : std::nullopt;
  setup();
}

void Special1Group::setup() {
  if (label_) label_->removeFromParent();
  if (picture_) picture_->removeFromParent();
  label_ = nullptr;
  picture_ = nullptr;
  if (!parola_) return;

  const auto characters = splitCharacters(parola_->getValue());
  label_ = addLetterLabel(*this, characters.empty() ? "" : characters.front(), {0, 0}, kLetterSize);
  picture_ = addSprite(*this, asciiLower("obj_" + parola_->getKey() + ".png"), {0, 0});
  picture_->setScale(kPictureScale);
  // Measured after scaling: a picture 400 wide counts as 100 here, which puts the letter at x =
  // 60.
  const Size picture = picture_->getBoundingBox().size;
  label_->setPosition(0.6f * picture.width, 0);
  setContentSize({picture.width + label_->getBoundingBox().size.width, picture.height});
}

void Special1Group::startAnimations() {
  if (!picture_) return;
  picture_->runAction(hintWiggle(0, WiggleBells::Silent));
  picture_->runAction(sequence(delay(1), hopOnTheSpot(*picture_)));
  label_->runAction(sequence(delay(randomBetween(14, 20)), call([this] { startAnimations(); })));
}

void Special1Group::startEscapeAnimations() {
  setGroupEnabled(false);
  if (!picture_) return;
  // The label carries the call that restarts the idle loop, so without this the picture could
  // wiggle and hop again in mid-flight.
  label_->stopAllActions();
  picture_->stopAllActions();
  label_->runAction(fadeTo(kEscapeSeconds, 0));
  const Vec2 away = scatterPoint(picture_->getBoundingBox().size.width, 0.3f, 0.7f);
  picture_->runAction(fadeTo(kEscapeSeconds, 0));
  picture_->runAction(easeIn(moveTo(kEscapeSeconds, away), 1));
  picture_->runAction(scaleTo(kEscapeSeconds, 1.5f * picture_->getScale()));
  picture_->runAction(sequence(delay(0.8f), fadeTo(0.8f, 0)));
}

}  // namespace fennimo
