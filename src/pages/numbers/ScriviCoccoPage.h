#pragma once

#include "templates/MascotAssociationPage.h"

namespace fennimo {

class PLOVA_TouchObject;

/// Write with the crocodile ("cocco"): the child rebuilds a number from its pieces on a bar, then as many
/// leaks as the number squirt water from it, and each plaster that the child puts on one is counted aloud.
class ScriviCoccoPage : public MascotAssociationPage {
 public:
  // The children of a leak.
  static constexpr int kPlasterTag = 9872;
  static constexpr int kSprayTags[] = {7894, 9837};

  ~ScriviCoccoPage() override;
  bool init() override;

  /// The round's leaks, in the order in which they open.
  const Nodes& getLeaks() const { return leaks_; }
  /// Whether a tap on `leak` would plug it.
  static bool isSquirting(const Node& leak);
  /// How many leaks of this round have been plugged.
  int getPlugged() const { return count_; }
  /// The pieces put in place in this round, in that order.
  const Nodes& getPlacedTargets() const { return placedTargets_; }

 protected:
  bool nextStep() override;
  void eventShowHint() override;
  void eventAssociationOk(AssociationObject* a, AssociationObject* b) override;
  void eventAssociationUncorrected(AssociationObject* a, AssociationObject* b) override;
  void eventGameEnded() override;

 private:
  void showNumber();
  void addLeaks();
  void placeTargets();
  void bringPieces();
  /// Every piece is in place: the leaks open, or the round ends.
  void piecesPlaced();
  void endStep();

  void onPerditaClick(PLOVA_TouchObject& leak);
  void runAnimSpruzzo(Node& leak);
  void playEffectSpruzzo();
  void stopEffectSpruzzo();

  Nodes placedTargets_;
  Nodes leaks_;
  int count_ = 0;
  int leakSoundId_ = -1;
  RefPtr<Sprite> bar_;
  RefPtr<Node> number_;
};

}  // namespace fennimo
