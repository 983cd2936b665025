#pragma once

#include "pages/abc/WithWordCard.h"
#include "pages/common/FishCrossing.h"
#include "templates/WithMascot.h"

namespace fennimo {

/// The initial ("iniziale") under water: the character sits in a bobbing submarine, fish swim across with a
/// letter each, and the child taps those with the character's letter, which swim into the submarine. A fish
/// of the data whose id is 10 or more has the letter; its A object, never seen, has the same id.
class Iniziale2Page : public WithWordCard<WithMascot<TrovaBasePage>> {
 public:
  /// The least id of a fish with the letter.
  static constexpr int kLetterFishId = 10;

  bool init() override;
  bool onTouchBegan(const Touch& touch) override;

  /// The fish of the round, in the order of list B.
  const AssociationObjects& getFish() const { return fish_; }
  /// Whether `fish` has the letter and can still be caught.
  bool canBeCaught(const AssociationObject& fish) const;
  /// The fish with the letter that the round still waits for.
  int getLetterFishLeft() const { return letterFishLeft_; }
  Sprite* getSubmarine() const { return submarine_; }
  const FishCrossing& getCrossing() const { return crossing_; }

 protected:
  bool nextStep() override;
  void eventAssociationOk(AssociationObject* wanted, AssociationObject* fish) override;
  void eventAssociationUncorrected(AssociationObject* wanted, AssociationObject* fish) override;

 private:
  void addSubmarine();
  /// Readies `fish` with its disc ("pallino") and letter, and has it start after `seconds`.
  void launch(AssociationObject& fish, float seconds);
  /// The A object that stands for `fish`, or null.
  AssociationObject* wantedFor(const AssociationObject& fish) const;

  FishCrossing crossing_{*this, FishFacing::Right};
  RefPtr<Sprite> submarine_;
  RefPtr<Sprite> submarineDisc_;
  AssociationObjects fish_;
  AssociationObjects caught_;
  int letterFishLeft_ = 0;
};

}  // namespace fennimo
