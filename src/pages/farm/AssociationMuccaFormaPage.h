#pragma once

#include "pages/common/FishingPage.h"

namespace fennimo {

/// The buffalo fishes cheeses of many shapes ("forme") out of her vat; each has its outline on a board.
class AssociationMuccaFormaPage : public FishingPage {
 public:
  bool init() override;

 protected:
  bool nextStep() override;
  void armDown() override;
  void armUp() override;
  void showPlaced(const AssociationObject& shape, const AssociationObject& silhouette) override;
  void clearStep() override;

 private:
  /// The board's place when its middle lies `widths` of it beyond the screen's right edge.
  Vec2 boardPlace(float widths) const;

  RefPtr<Sprite> board_;
  RefPtr<Sprite> cheese_;
};

}  // namespace fennimo
