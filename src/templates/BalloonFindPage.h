#pragma once

#include "templates/TrovaBasePage.h"
#include "templates/WithMascot.h"

namespace fennimo {

/// A find page whose mascot asks for the object in a speech balloon. Two seconds into a round the balloon
/// grows, then the wanted object, and from 3 s on taps count. A right tap cheers the mascot, puts the balloon
/// away and leads to the next round after `nextRoundAfter` seconds; at a wrong one the mascot shakes its
/// head.
///
/// The page sets `mascot_` and calls `addSpeechBalloon` before its first step, and extends `nextStep` and
/// `eventAssociationOk` with the coming and going of list B.
class BalloonFindPage : public WithMascot<TrovaBasePage> {
 protected:
  explicit BalloonFindPage(float nextRoundAfter = 4) : nextRoundAfter_(nextRoundAfter) {}

  bool nextStep() override;
  void eventAssociationOk(AssociationObject* wanted, AssociationObject* tapped) override;
  void eventAssociationUncorrected(AssociationObject* wanted, AssociationObject* tapped) override;

  /// `tip` is where the middle of its lower edge lies, in fractions of the background.
  Sprite* addSpeechBalloon(const std::string& file, Vec2 tip = {0.24f, 0.41f}, int z = 0);
  /// Adds `node` to the background until the next round starts.
  void addToStep(Node* node, int z = 0);

 private:
  float nextRoundAfter_;
  RefPtr<Sprite> speechBalloon_;
  Nodes stepNodes_;
};

}  // namespace fennimo
