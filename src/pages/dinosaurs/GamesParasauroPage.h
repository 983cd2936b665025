#pragma once

#include <vector>

#include "templates/MascotAssociationPage.h"

namespace fennimo {

/// The parasaurolophus walks a beam with a balancing pole ("bilanciere") in its raised hand. Each round a
/// thing drops onto the pole's right end and tips it; pieces fly up, and the child puts the one that belongs
/// with the thing onto the empty left end. The pole levels out, the mascot walks on, and the ground shakes.
class GamesParasauroPage : public MascotAssociationPage {
 public:
  /// The tag of the thing that hangs on the pole's right end.
  static constexpr int kHangingTag = 8827;

  bool init() override;

  /// The node that holds the pole's picture, first, and the things on it.
  Node* getPole() const { return pole_; }
  /// The pole's picture, which tips.
  Sprite* getPoleSprite() const { return poleSprite_; }
  /// The target of this round: the only one on the pole. Null before the first round.
  AssociationObject* getTarget() const { return target_; }
  /// The ids of the pieces offered this round.
  const std::vector<int>& getShownPieceIds() const { return shownPieceIds_; }

 protected:
  bool nextStep() override;
  void eventAssociationOk(AssociationObject* piece, AssociationObject* target) override;
  void eventGameEnded() override;

 private:
  /// Two things fall onto the pole and jump off, the mascot walks in, and the ground shakes.
  void playOpening();
  /// Sends last round's things jumping off the picture.
  void clearStep();
  /// One of list B whose id is not last round's target's; null when the round has no target.
  AssociationObject* drawTarget() const;
  /// The piece of list A that `b` offers: of its categories, not the target's id, and not shown last round
  /// if that can be helped. Null when it has none.
  RefPtr<AssociationObject> drawPiece(const AssociationObject& b) const;
  /// Hangs the target on the pole with a visible copy, and sends the others far off the picture.
  void placeTargets(float delay);
  /// Gives the pieces their places and brings them up from below.
  void bringInPieces(AssociationObjects pieces, float delay);

  void startWalkAnimation();
  void endWalkAnimation();
  /// Walks on along the beam, then `then`.
  ActionPtr walkOn(std::function<void()> then);

  RefPtr<Node> pole_;
  RefPtr<Sprite> poleSprite_;
  RefPtr<AssociationObject> target_;
  /// The target's visible copy, which hangs on the right end.
  RefPtr<Sprite> hanging_;
  Nodes stepNodes_;
  std::vector<int> shownPieceIds_;
  int targetId_ = -1;
  bool openingPlayed_ = false;
};

}  // namespace fennimo
