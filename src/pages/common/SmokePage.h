#pragma once

#include "pages/common/DoorsPage.h"

namespace fennimo {

/// A logic game: the right thing from behind a door turns its target, in a puff of smoke, into what comes
/// after
/// ("dopo"). The targets slide in from the right and leave to the left.
class SmokePage : public DoorsPage {
 protected:
  void addSmoke();
  /// Stands the round's targets on their places, one after the other.
  void bringInTargets();
  /// All targets have changed and are about to leave: the page sees to the next round.
  virtual void eventStepEnded() = 0;

  void eventAssociationOk(AssociationObject* thing, AssociationObject* target) override;
  ActionPtr hintMove() const override;
  void eventHideHint() override;

 private:
  static void trasformazioneObjB(AssociationObject& target);
  void endStep();

  /// Null without its files.
  RefPtr<PLOVA_SkeletonNode> smoke_;
};

}  // namespace fennimo
