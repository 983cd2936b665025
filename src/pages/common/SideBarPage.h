#pragma once

#include <string>
#include <vector>

#include "templates/AssociationPage.h"

namespace fennimo {

/// Targets stand on the background; a bar slides in from the right edge with the pieces that belong to them,
/// and the child drags each piece onto its target. A round is laid on the bar in two halves, the smaller
/// first; from the second round on, the background changes. A page says what its pieces and targets show,
/// and piece i of a round belongs to target i.
///
/// A page's `init` runs the template's, `playTheme`, `loadSfondo`, `addSideBar`, `nextStep`, then its own.
class SideBarPage : public AssociationPage {
 public:
  struct Scenery {
    std::string bar;
    /// The backgrounds are this followed by 1 to `backgrounds` and ".jpg". Each covers the key's own.
    std::string backgroundStem;
    int backgrounds = 0;
  };

  explicit SideBarPage(Scenery scenery) : scenery_(std::move(scenery)) {}

  /// Null before `addSideBar`.
  const Sprite* getBar() const { return bar_; }
  /// How many pieces the bar took in this half of the round.
  int getShown() const { return shown_; }
  /// How many pieces the round has, and how many of them come in its second half.
  int getTotal() const { return total_; }
  int getSecondHalf() const { return secondHalf_; }
  /// The round whose pieces are on the bar; -1 before the first.
  int getStepShown() const { return stepShown_; }
  /// The numbers of the backgrounds not shown yet.
  const std::vector<int>& getBackgrounds() const { return backgrounds_; }

 protected:
  /// Shows the first background and puts the bar just beyond the right edge.
  void addSideBar();
  /// Lays the round's second half on the bar; or builds the next round, brings its targets and the bar in and
  /// lays its first half. A round without a piece that one of its targets takes is passed over.
  bool nextStep() override;
  /// Fades in a background not shown yet. When all have been, the one shown stays.
  void changeBg();
  /// The same in `seconds`, its picture decoded meanwhile.
  void changeBgAfter(float seconds);

  void eventAssociationTouchBegan(AssociationObject* a) override;
  void eventAssociationOk(AssociationObject* a, AssociationObject* b) override;

  // What the page adds.

  /// A round has been built and nothing of it is on stage yet. The page may drop pairs with `keepPairs`.
  virtual void dressStep() {}
  /// Adds to target `index` of the round what it shows. It has just come onto the background.
  virtual void dressTarget(AssociationObject& target, int index) = 0;
  /// Adds to the middle of `holder` what `piece` shows: `holder` is the piece on the bar, or its copy under
  /// the finger.
  virtual void labelPiece(Node& holder, const AssociationObject& piece) const = 0;
  /// A round other than the second is over, and the next comes in 3 s: a happy noise.
  virtual void cheerStep();

 private:
  /// Puts piece i with target i. A piece that no target takes, and a target that no piece is left for, leave.
  void pairUp();
  /// Puts a background not shown yet, unseen, over the others.
  Sprite* takeBackground();
  void showStep();
  void layOnBar();
  void endStep();
  void slideBar(float x);

  Scenery scenery_;
  RefPtr<Sprite> bar_;
  std::vector<int> backgrounds_;
  int shown_ = 0;
  int total_ = 0;
  int secondHalf_ = 0;
  int stepShown_ = -1;
};

}  // namespace fennimo
