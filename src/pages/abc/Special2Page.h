#pragma once

#include <string>
#include <vector>

#include "templates/TrovaBasePage.h"
#include "templates/WithMascot.h"

namespace fennimo {

class PLOVA_LabelTTF;

/// Letters to remember, on a board of letter tiles ("caselle") in a frame ("cornice"): a flying character
/// pushes up three or four tiles, each saying its letter, and the child taps them again in the same order.
/// The tiles are the data's B objects, in the dictionary's order; the A objects are unseen tap areas on them.
class Special2Page : public WithMascot<TrovaBasePage> {
 public:
  /// Wrong attempts before the letters are shown again.
  static constexpr int kTries = 3;

  bool init() override;
  bool onTouchBegan(const Touch& touch) override;

  /// The tile that shows `letter`, or null.
  AssociationObject* getCasella(char letter) const;
  /// The letters to tap, in order, one byte each.
  const std::string& getSequence() const { return sequence_; }
  /// How many of them have been tapped in this attempt.
  int getNext() const { return next_; }
  int getTriesLeft() const { return triesLeft_; }

 protected:
  bool nextStep() override;
  void eventAssociationOk(AssociationObject* area, AssociationObject* tile) override;
  void eventAssociationUncorrected(AssociationObject* area, AssociationObject* tile) override;

 private:
  /// False when no letter can be asked for.
  bool drawSequence();
  void labelTiles();
  void flyToTheBoard();
  void runAnimFluttuazione();
  /// Shows the letters one after the other; fast, without the character, after too many wrong attempts.
  void runAnimSequenza(bool fast);
  void rightTile(AssociationObject& tile);
  void wrongTile(AssociationObject& tile);
  void sequenceDone();
  void runAnimEscapeCaselle();
  static char letterOf(const Node& tile);

  /// The colours of the sequence's letters, in order. They come after the first round has shuffled the
  /// list, so that the first round has them in their own order.
  std::vector<Color> colours_;
  RefPtr<Sprite> frame_;
  std::string sequence_;
  int next_ = 0;
  int triesLeft_ = kTries;
  /// What this page put on the background in the round.
  Nodes stepNodes_;
};

}  // namespace fennimo
