#pragma once

#include <vector>

#include "templates/ActivityPage.h"
#include "templates/WithMascot.h"

namespace fennimo {

/// The antelope's melody ("musica"): the gazelle holds up a numbered stone, and the child taps the thing of
/// the waterhole that has its number: the lake (1), the drum (2), three lianas (3 to 5), the gong (6) or the
/// cymbal (7). It sounds, and the stone lands on the score as a note, higher for a higher number. After ten
/// notes the melody is played back, and the game ends.
class MusicaAntilopePage : public WithMascot<ActivityPage> {
 public:
  /// The tag of the stone in the gazelle's hand. A thing's tag is its number.
  static constexpr int kStoneTag = 8795;
  static constexpr int kNotes = 10;
  static constexpr int kHighestNote = 7;

  bool init() override;
  bool onTouchBegan(const Touch& touch) override;

  /// The notes still to be played, from 1 to 7, the next first.
  const std::vector<int>& getMelody() const { return melody_; }
  /// The stones on the score, in the order of the melody.
  const std::vector<RefPtr<Sprite>>& getPlacedStones() const { return placedStones_; }
  /// The stone in the gazelle's hand; null when the hand is empty.
  Sprite* getStoneInHand() const;
  /// The thing with number `n` on the background; null if it has none.
  Sprite* getInstrument(int n) const;
  /// Where note `index` of the melody, of number `n`, lands, in the score's space.
  Vec2 notePoint(int index, int n) const;

  /// `count` notes from 1 to 7 in which no note is the same as the one before it.
  static std::vector<int> drawMelody(int count);

 protected:
  /// Hands the gazelle the next stone, or plays the melody back once every note is on the score.
  bool nextStep();

 private:
  void addInstruments();
  /// What the stone of `n` flies to: its note point, in the page's space.
  Vec2 landingFor(int index, int n) const;
  void playNote(Sprite& instrument, int n);
  void replay();

  RefPtr<Sprite> score_;
  std::vector<int> melody_;
  /// The notes in the order they were drawn, for their points on the score.
  std::vector<int> drawn_;
  std::vector<RefPtr<Sprite>> placedStones_;
};

}  // namespace fennimo
