/*
 * Lays lettered balloons over the background and lets the child pick the page's letter. The scene
 * and its mascot are built before the first round starts. Each round then hides the data's own
 * pictures and hangs labels on them, deciding by id which balloon gets the right letter, and a
 * right answer shrinks the balloons away.
 */
#include "pages/abc/Iniziale4Page.h"

namespace fennimo {

bool Iniziale4Page::init() {
  if (!WithWordCard::init()) return false;
  playTheme("maintheme_3.mp3");
  loadSfondo();
  mascot_ = addLetterMascot(*getSfondo(), getIdPimbo(),
                            {.scale = 0.18f, .at = {0.26f, 0.18f}, .mirrored = true, .z = 1});
  mascot_->startFSM();
  addLetterLabel(*addSpeechBalloon("Iniziale_4_balloon.png"), getLetter(), {0.5f, 0.5f}, 140);
  nextStep();
  sayPhrases(*this, {54, 10});
  addCelebration(abcCelebration(BalloonsModality::Rising, 0.26f, 0.5f));
  trackScreen("Iniziale4 ABC");
  return true;
}

bool Iniziale4Page::nextStep() {
  if (!BalloonFindPage::nextStep()) return false;
  getCurrentObjA()->setOpacity(0);
  for (int i = 0; const auto& balloon : getAssObjectListB()) {
    balloon->setOpacity(0);
    balloon->setScale(0);
    addToStep(balloon);
    const bool isRight = balloon->getIdObj() == getCurrentObjA()->getIdObj();
    addLetterLabel(*balloon, isRight ? getLetter() : anotherLetter(getLetter()), {0.5f, 0.4f}, 120);
    // Starts are staggered: the first balloon grows after 0.8 s, the second after 0.95 s, the
    // third after 1.1 s, each with its own sound.
    balloon->runAction(
        sequence(delay(0.8f + 0.15f * i++), call(playSoundPallino), elasticOut(scaleTo(1, 1), 0.5f)));
  }
  return true;
}

void Iniziale4Page::playSoundPallino() { playSound(fmt::format("cunetta_up_{}.mp3", randomBelow(4))); }

void Iniziale4Page::eventAssociationOk(AssociationObject* wanted, AssociationObject* tapped) {
  BalloonFindPage::eventAssociationOk(wanted, tapped);
  playSound(letterVoice(getLetter(), "_EUF"));
  tapped->runAction(
      sequence(repeat(sequence(scaleTo(0.5f, 1.5f), scaleTo(0.5f, 1)), 3), elasticIn(scaleTo(1, 0), 0.5f)));
  for (int i = 1; const auto& balloon : getAssObjectListB()) {
    // The others shrink from about 2 s on, 0.04 s apart by their place in the list, while the
    // tapped one still pulses for 3 s.
    if (balloon->getIdObj() != tapped->getIdObj())
      balloon->runAction(sequence(delay(2 + i / 25.f), elasticIn(scaleTo(1, 0), 0.5f)));
    ++i;
  }
}

}  // namespace fennimo
