/*
 * Plays a word game in which letter tiles rise from below the screen to their places, on top of
 * the base class's rules. The constructor fixes the layout and gives twin letters separate slots,
 * `init` builds the scene before it asks for the first word, and `eventWordDone` asks for the next
 * one a second after the last is finished.
 */
#include "pages/abc/Parole3Page.h"

namespace fennimo {

Parole3Page::Parole3Page()
    : WordTilesPage({.z = 2,
                     .slotLetterSize = 80,
                     .slotLetterColour = {92, 46, 145},
                     .slotLetterAt = {0.5f, 0.32f},
                     .tileLetterAt = {0.5f, 0.7f},
                     .placedAt = {-0.3f, 0.6f},
                     .twinsShareSlots = false}) {}

bool Parole3Page::init() {
  if (!WordTilesPage::init()) return false;
  playTheme("maintheme_2.mp3");
  loadSfondo();
  setRadiusDistance(10);
  mascot_ = addLetterMascot(*getSfondo(), getIdPimbo(),
                            {.scale = 0.13f, .at = {0.25f, 0.65f}, .mirrored = true, .z = 1});
  mascot_->setRotation(25);
  mascot_->startFSM();
  mascot_->runAction(bobbing(0.05f * sfondoSize().height));
  mascot_->getSkeleton()->play(BruminoObject::kCapeTrack, "mantello_su");
  mascot_->handleInput(INPUT_ARM_UP);
  addCelebration(abcCelebration(BalloonsModality::Rising, 0.3f, 0.6f));
  nextStep();
  sayWordGameOpening(*this);
  trackScreen("Parole3 ABC");
  return true;
}

void Parole3Page::bringTiles() {
  for (int i = 0; const auto& tile : assObjectListA_) {
    tile->setPosition({tile->getPosition().x, -0.2f * sfondoSize().height});
    // A flight lasts a random 0.8 to 1.4 s and departures are 0.2 s apart, so a later tile can
    // overtake: the third leaves at 1.4 s and lands between 2.2 and 2.8 s.
    const float flight = 0.8f + 0.6f * static_cast<float>(random32() % 10000) / 9999;
    tile->runAction(sequence(delay(1 + 0.2f * i++), easeOut(moveTo(flight, tile->getFinalPos()), 1)));
  }
  runAction(sequence(delay(1.8f), soundEffect("slide_whistle_up.mp3")));
}

void Parole3Page::eventWordDone() {
  runAfter(1, [this] { nextStep(); });
}

}  // namespace fennimo
