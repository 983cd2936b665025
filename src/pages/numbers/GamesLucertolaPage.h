#pragma once

#include <functional>
#include <map>
#include <vector>

#include "pages/common/FreePlayPage.h"

namespace fennimo {

class BruminoObject;
class PLOVA_Button;
class PLOVA_TouchObject;
class SoundObject;

/// The lizard ("lucertola") disc jockey's console, a toy to play freely: nine numbered bars sound as a finger
/// touches or crosses them, two speakers ("casse") and two record decks ("dischi") loop backing tracks, and
/// the mirror ball ("sfera") changes what the bars play: the numbers sung, or one of three instruments.
class GamesLucertolaPage : public FreePlayPage {
 public:
  /// The tags of the instruments, which say what track each plays.
  enum Instrument { kLeftSpeaker = 3467, kRightSpeaker = 7743, kFirstDeck = 2345, kSecondDeck = 5467 };
  /// The sound sets, in the ball's order.
  static constexpr int kSungNumbers = 1;
  static constexpr int kModalities = 4;

  ~GamesLucertolaPage() override;
  bool init() override;

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

  /// In number order, 1 to 9.
  const std::vector<RefPtr<SoundObject>>& getBars() const { return bars_; }
  /// The speakers and the decks, by tag. Null if its picture is missing.
  PLOVA_Button* getInstrument(Instrument which) const;
  PLOVA_Button* getBall() const { return ball_; }
  /// The current sound set, 1 to 4.
  int getModality() const { return modality_; }
  /// The tag of the instrument whose track plays, or -1.
  int getLoopTag() const { return loopTag_; }
  /// The id of the track that plays, or -1.
  int getLoopId() const { return loopId_; }

 private:
  void addConsole();
  void addInstruments(Node& console);

  /// What a bar plays in the current sound set.
  std::string barSound(int number) const;
  /// Plays each bar under the finger that it has not just played.
  void playBarsUnder(const Touch& touch);

  void playLoopSound(PLOVA_TouchObject* sender);
  void resetInstruments();
  void stopLoop();
  void animateInstrument(PLOVA_Button& instrument);
  void changeModality();

  void hintPalla();
  void hintStrumenti();
  /// Makes `node` swell three times, then calls `again` after a pause of 4 to 7 s.
  void pulseThenAgain(Node& node, std::function<void()> again);

  RefPtr<BruminoObject> mascot_;
  std::map<Instrument, RefPtr<PLOVA_Button>> instruments_;
  std::map<int, SoundObject*> fingers_;  ///< The bar each finger played last.
  std::vector<RefPtr<SoundObject>> bars_;
  RefPtr<PLOVA_Button> ball_;
  int modality_ = kSungNumbers;
  int loopId_ = -1;
  int loopTag_ = -1;
  bool ballTouched_ = false;
  bool instrumentTouched_ = false;
};

}  // namespace fennimo
