/*
 * Runs a tracing game set in a sleeper's dream: clouds appear one by one, then the guides to
 * trace. When the level ends, the prize flies off, the mascot wakes and cheers, and the clouds
 * fade before the next round. The order of clouds_ sets the order of both effects.
 */
#include "pages/jungle/LineeDormiPage.h"

#include "pages/common/TracingEffects.h"

namespace fennimo {

bool LineeDormiPage::init() {
  if (!LineeRetteBasePage::init()) return false;
  playTheme("maintheme_1.mp3");
  loadSfondo();
  mascot_ = addMascot({.skeleton = "skin_QUADRATO_Jungle",
                       .skin = "ornitorinco",
                       .scale = 0.2f,
                       .at = {0.28f, 0.26f},
                       .mirrored = true,
                       .z = 1});
  addProp("lin_dor_copertina.png", onSfondo(0.3f, 0), 1, {0.5f, 0});
  addCelebration({.pictures = balloonSet("frutta", 6), .balloonScale = 0.24f});
  for (int puff = 1; puff <= 3; ++puff)
    clouds_.push_back(addProp(fmt::format("lin_dor_nuvola_intro_{}.png", puff), onSfondo(0.3f, 0.63f)));
  clouds_.push_back(addProp("lin_dor_nuvola.png", onSfondo(0.58f, 1), 0, {0.5f, 1}));
  for (const auto& cloud : clouds_) cloud->setOpacity(0);
  // The picture's place is given in world space, so the point on the background is converted.
  setTrattImagePosition(getSfondo()->convertToWorldSpace(onSfondo(0.58f, 0.57f)));
  setLineScale(80);
  setShowArrowAnyPoint(true);
  // Unlike the others, this mascot keeps its random idle.
  keepIdleWhileDancing();
  mascot_->startCloseFSM();
  nextStep();
  trackScreen("LineeDormi Jungle");
  return true;
}

bool LineeDormiPage::nextStep() {
  if (!LineeRetteBasePage::nextStep()) return false;
  mascot_->nextInput(INPUT_CLOSE_OPEN_BACK);
  // The four clouds come at 1.6, 1.8, 2.0 and 2.2 s, and the guides follow at 2.4 s.
  for (std::size_t i = 0; i < clouds_.size(); ++i) appearAfter(*clouds_[i], 1.6f + 0.2f * i);
  revealGuides(*this, 2.4f);
  return true;
}

void LineeDormiPage::eventLevelEnded() {
  playSound("puff.mp3");
  Sprite* prize = getSprPremio();
  const Vec2 away(1.5f * getScreenSize().width, prize->getPositionY());
  prize->runAction(sequence(fadeIn(0.5f), delay(0.5f), backIn(moveTo(1, away))));
  // Running actions are stopped first, as one of them could otherwise change the opacity again.
  getTrattImageList().front()->stopAllActions();
  getTrattImageList().front()->setOpacity(0);
  mascot_->nextInput(INPUT_CLOSE_OPEN);
  cheer(*mascot_);
  // Fades in reverse order, from the big cloud at 1.1 s to the first puff at 1.7 s, well before
  // the next round at 3 s.
  for (std::size_t i = 0; i < clouds_.size(); ++i)
    clouds_[i]->runAction(sequence(delay(1.7f - 0.2f * i), fadeOut(0.2f)));
  runAfter(3, [this] { nextStep(); });
}

}  // namespace fennimo
