#include "pages/numbers/ScriviCricetoPage.h"

#include "core/Motion.h"
#include "pages/common/Numerals.h"
#include "pages/common/TracingEffects.h"

namespace fennimo {

bool ScriviCricetoPage::init() {
  if (!openFrame("maintheme_1.mp3")) return false;
  mascot_ = addMascot(
      {.skeleton = "skin_QUADRATO_Numbers", .skin = "criceto", .scale = 0.18f, .at = {0.75f, 0.2f}, .z = 3});
  addCelebration({.pictures = balloonSet("numbers", 9), .balloonScale = 0.27f});
  sheet_ = addProp("scrivi_criceto_foglio.png", {}, 2, {0.5f, 1});
  sheet_->setPosition(raised());
  // Where the number's outline lies on the sheet once it has dropped.
  setTrattImagePosition(toScreen(onSfondo(0.5f, 0.57f)));
  setClearPaintAtEnd(false);
  setLineScale(80);
  setShowArrowAnyPoint(true);
  keepIdleWhileDancing();
  startFrame("ScriviCriceto Numbers");
  return true;
}

Vec2 ScriviCricetoPage::hanging() const { return onSfondo(0.5f, 1); }

Vec2 ScriviCricetoPage::raised() const { return hanging() + Vec2(0, sheet_->getContentSize().height); }

bool ScriviCricetoPage::nextStep() {
  if (!LineeRetteBasePage::nextStep()) return false;
  count_ = 0;
  // The child may finish a number before the sheet has come down, so its lift stops the drop, and this
  // drop whatever was left of the last lift.
  runInstead(*sheet_, sequence(delay(1.5f + 0.2f), moveTo(0.5f, hanging())));
  revealGuides(*this, 1.5f + 0.9f);
  return true;
}

void ScriviCricetoPage::eventPointAttached() { playSound(numberVoice(++count_)); }

void ScriviCricetoPage::eventLevelEnded() {
  playSound("puff.mp3");
  Sprite& prize = *getSprPremio();
  prize.setOpacity(0);

  // The finished number takes the outline's place on the background, under the sheet that brings the next.
  Sprite* finished =
      addProp(prize.getFileName(), convertPoint(prize.getPosition(), *prize.getParent(), *getSfondo()));
  finished->setOpacity(0);
  finished->runAction(sequence(delay(1.5f), fadeIn(0)));
  if (getNStep() > 0) finished->runAction(sequence(delay(5.5f), removeSelf()));

  Sprite& outline = *getTrattImageList().front();
  const Vec2 gone(outline.getPositionX(), 1.5f * getScreenSize().height);
  outline.runAction(sequence(delay(1.5f), call([this] { clerPaint(); }), moveTo(0.5f, gone)));
  cheer(*mascot_);

  ActionPtr cheering = delay(0);
  if (const std::optional<int> number = digitBeforeExtension(prize.getFileName(), FinalZero::Ten))
    cheering = soundEffect(numberVoice(*number, NumberVoice::Cheering));
  runInstead(*sheet_, sequence(delay(1.5f), moveTo(0.5f, raised()), std::move(cheering)));
  runAfter(3, [this] { nextStep(); });
}

}  // namespace fennimo
