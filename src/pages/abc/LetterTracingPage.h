#pragma once

#include "core/GameManager.h"
#include "core/Sounds.h"
#include "engine/scene/Sprite.h"
#include "pages/abc/LetterFrame.h"
#include "pages/common/TracingFrame.h"

namespace fennimo {

/// The frame of the games in which the child writes ("scrivi") the sequence's letter, over either tracing
/// template. Every round plays the path whose id is the letter's character's, so the data numbers the paths
/// of these games like the characters. The letter's character flies, cape up, and dances at the end.
/// A page's `init` reads:
///
///     if (!openLetterFrame("maintheme_1.mp3")) return false;  // the letter's path, music, background
///     mascot_ = addLetterMascot({...});                        // with its scenery
///     addTracingCelebration(BalloonsModality::Falling);
///     startFrame("Scrivi1 ABC");                               // the mascot, the first round, the report
///     sayPhrases(*this, {1});
template <class Tracing>
class LetterTracingPage : public TracingFrame<Tracing> {
 public:
  const std::string& getLetter() const { return letter_; }
  /// The letter's character.
  int getIdPimbo() const { return idPimbo_; }

 protected:
  /// `TracingFrame::openFrame` on the current letter's path. False without a current letter: these games
  /// need no word, but a letter.
  bool openLetterFrame(const std::string& theme) {
    const LetteraObj* letter = GameManager::sharedInstance().getCurrentLettera();
    if (!letter) return false;
    letter_ = letter->getLettera();
    idPimbo_ = letter->getIdPimbo();
    this->setIdPercorso(idPimbo_);
    return this->openFrame(theme);
  }

  static constexpr float kBobHeight = 0.05f;  ///< Of the background's height.

  /// The round's trace pops up, a whistle follows, and the prize waits unseen on the trace.
  bool nextStep() override {
    if (!Tracing::nextStep()) return false;
    popUpTrace();
    this->runAction(sequence(delay(0.5f), soundEffect("slide_whistle_up.mp3")));
    return true;
  }

  /// The letter's character on the background, not started yet.
  BruminoObject* addLetterMascot(const MascotPlacement& placement) {
    return fennimo::addLetterMascot(*this->getSfondo(), idPimbo_, placement);
  }

  /// The letter's character on the page, so that it can go anywhere on the screen: `TracingFrame`'s
  /// `addMascotOnPage`.
  BruminoObject* addLetterMascotOnPage(const MascotPlacement& placement) {
    return this->standOnPage(*fennimo::addLetterMascot(*this, idPimbo_, placement), placement);
  }

  /// The character's bob in the air, on the background: it ends a sequence, or runs by itself.
  ActionPtr bob() const { return bobbing(kBobHeight * this->sfondoSize().height); }

  void addTracingCelebration(BalloonsModality modality) {
    this->addCelebration(abcCelebration(modality, 0.27f, 0.3f));
  }

  /// The first trace of the round grows into view in a second, and the prize waits, unseen, on it.
  void popUpTrace() {
    Sprite& trace = *this->getTrattImageList().front();
    const float scale = trace.getScale();
    trace.setScale(0);
    trace.runAction(scaleTo(1, scale));
    this->getSprPremio()->setPosition(trace.getPosition());
    this->getSprPremio()->setOpacity(0);
  }

  /// The letter is traced: the finished letter shows where the child wrote it.
  void showFinishedLetter() {
    playSound("puff.mp3");
    this->getSprPremio()->setOpacity(255);
  }

  /// The letter's sound, as a dot of it is reached.
  void sayLetterSound() const { playSound(letterVoice(letter_, "_FON")); }

  /// After `seconds`, praise and the phrase `reaction`, then the next round.
  void praiseThenNextStep(int reaction, float seconds = 0) {
    const auto& dictionary = DizionarioObj::sharedInstance();
    this->runAction(
        sequence(delay(seconds),
                 dictionary.getAudioSequenceFrase({DizionarioObj::getRandomIdEsclamazione(), reaction}),
                 call([this] { nextStep(); })));
  }

 private:
  // Copies: the dictionary may be loaded again while the page is on stage.
  std::string letter_;
  int idPimbo_ = 0;
};

}  // namespace fennimo
