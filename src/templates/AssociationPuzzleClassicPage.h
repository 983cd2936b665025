#pragma once

#include "templates/AssociationPage.h"

namespace fennimo {

/// The jigsaw template. The pieces burst out of the picture's outline ("sagoma") and scatter over the screen;
/// each is dragged onto its hidden slot, which then shows.
class AssociationPuzzleClassicPage : public AssociationPage {
 public:
  bool init() override;

 protected:
  bool nextStep() override;
  void eventAssociationTouchBegan(AssociationObject* a) override;
  void eventAssociationTouchEnded(AssociationObject* a) override;
  void eventAssociationOk(AssociationObject* a, AssociationObject* b) override;

 private:
  void scatter(AssociationObject& piece);
  void SetRandomPosition(AssociationObject& piece) const;
  /// Whether `piece` is clear of the outline's corner, and `scatterRadius` pixels from what is there already.
  bool IsValidPosition(const AssociationObject& piece, float scatterRadius) const;
  void showPieces();

  /// The parent of the pieces and the slots.
  RefPtr<Sprite> outline_;
};

}  // namespace fennimo
