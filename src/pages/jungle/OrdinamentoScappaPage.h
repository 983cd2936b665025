#pragma once

#include "templates/AssociationPage.h"

namespace fennimo {

/// Fruit jumps out of the panda's baskets on the ground and the koala's up in the tree, and the child puts
/// each back in the basket of its colour. Each mascot cheers at every fourth fruit back in its half.
class OrdinamentoScappaPage : public AssociationPage {
 public:
  /// How many fruits in a half of the screen make its mascot cheer.
  static constexpr int kMatchesToCheer = 4;

  bool init() override;

  /// The panda, below.
  BruminoObject* getLowerMascot() const { return panda_; }
  /// The koala, above.
  BruminoObject* getUpperMascot() const { return koala_; }
  /// The fruits put back in each half since the round began or its mascot last cheered.
  int getLowerMatches() const { return lowerMatches_; }
  int getUpperMatches() const { return upperMatches_; }

 protected:
  bool nextStep() override;
  void eventAssociationTouchBegan(AssociationObject* fruit) override;
  void eventAssociationTouchEnded(AssociationObject* fruit) override;
  void eventAssociationOk(AssociationObject* fruit, AssociationObject* basket) override;
  void eventAssociationUncorrected(AssociationObject* fruit, AssociationObject* basket) override;
  void eventGameEnded() override;
  void eventHappyEndingFinished() override;
  /// The fruit shows where it belongs at the start of each round; there is no hint besides.
  void eventShowHint() override {}

 private:
  /// The first round's fruits shoot up out of their baskets, fall out of sight and come back to their spots.
  void escape();
  /// Whether a point of the background is in the upper half of the screen, the koala's.
  bool isAbove(Vec2 onSfondo) const;
  /// The mascot of the half in which `fruit` belongs.
  BruminoObject& mascotOf(const AssociationObject& fruit) const;
  void setRandomIdleEnabled(bool enabled);
  void endStep();

  RefPtr<BruminoObject> panda_;
  RefPtr<BruminoObject> koala_;
  int lowerMatches_ = 0;
  int upperMatches_ = 0;
  /// The round's baskets, fruits and fruits put back.
  Nodes stepNodes_;
};

}  // namespace fennimo
