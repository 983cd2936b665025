#pragma once

#include "pages/common/FishCrossing.h"
#include "templates/BalloonFindPage.h"

namespace fennimo {

/// Under the sea, the allodesmus in its snorkel shows a fish in its speech balloon; fish swim across, and the
/// child finds ("trova") the same one among them. A wrong fish darts away, startled. Bubbles rise all the
/// while.
class TrovaAllodesmusPage : public BalloonFindPage {
 public:
  TrovaAllodesmusPage() : BalloonFindPage(3) {}

  bool init() override;

  const FishCrossing& getCrossing() const { return crossing_; }

 protected:
  bool nextStep() override;
  void eventAssociationOk(AssociationObject* wanted, AssociationObject* fish) override;
  void eventAssociationUncorrected(AssociationObject* wanted, AssociationObject* fish) override;

 private:
  /// A startled twin ("_click") of `fish` darts out of the window the way it swims.
  void dartAway(const AssociationObject& fish, const std::string& picture);

  FishCrossing crossing_{*this, FishFacing::Left};
};

}  // namespace fennimo
