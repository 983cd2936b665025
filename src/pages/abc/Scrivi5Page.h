#pragma once

#include <vector>

#include "pages/abc/LetterTracingPage.h"
#include "templates/LineeRetteBasePage.h"

namespace fennimo {

/// The letter's sprouts ("germogli"): the child joins the dots of the letter on a garden bed. Then leaves
/// pop up along it, the character waters each with its water gun, each leaf turns into a sprout, and when
/// all have sprouted the letter grows green.
class Scrivi5Page : public LetterTracingPage<LineeRetteBasePage> {
 public:
  bool init() override;

  /// The leaves ("foglie") of the round, children of the page. Each one's first child is its sprout.
  const std::vector<RefPtr<Sprite>>& getLeaves() const { return leaves_; }
  /// The water gun ("pistola"), a child of the page in the character's hand. Never null.
  Sprite* getGun() const { return gun_; }

 protected:
  bool nextStep() override;
  void eventPointAttached() override;
  void eventLevelEnded() override;
  void eventGameEnded() override;

 private:
  /// A leaf on each point of the round that has none near it yet.
  void addLeaves();
  /// One spray on `leaf`, which then turns into its sprout.
  void shotPistola(Sprite& leaf);
  /// Ends the round once every sprout has grown.
  void checkGermogli();

  RefPtr<Sprite> gun_;
  std::vector<RefPtr<Sprite>> leaves_;
  /// Sprouts of the round still to grow, while the round waits for them.
  int sproutsGrowing_ = 0;
  bool waitingForSprouts_ = false;
};

}  // namespace fennimo
