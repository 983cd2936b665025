#pragma once

#include <vector>

#include "templates/AssociationPage.h"
#include "templates/WithMascot.h"

namespace fennimo {

/// The baboon's percussion ("musica"): instruments drop onto the stage, each with its piece on top, which
/// sounds it as they land and hops off to the side. The child drags every piece back onto its instrument.
/// Whatever is touched plays its own sound, also while the balloons fly.
class MusicaBabbuinoPage : public WithMascot<AssociationPage> {
 public:
  /// The last round, whose instruments stay on the stage when it is done.
  static constexpr int kLastStep = 4;

  bool init() override;
  bool onTouchBegan(const Touch& touch) override;

  /// The pieces that this round has put back on their instruments.
  const std::vector<RefPtr<Sprite>>& getPlacedPieces() const { return placed_; }

  /// The sound of an object of `id`.
  static std::string percussionSound(int id);

 protected:
  bool nextStep() override;
  void eventAssociationTouchBegan(AssociationObject* piece) override;
  void eventAssociationTouchEnded(AssociationObject*) override {}
  void eventAssociationOk(AssociationObject* piece, AssociationObject* instrument) override;
  void eventAssociationUncorrected(AssociationObject* piece, AssociationObject* instrument) override;
  void eventGameEnded() override;

 private:
  /// `instrument` falls onto the stage after `wait` seconds with `piece` on top, which then hops off to its
  /// place.
  void dropInstrument(AssociationObject& instrument, AssociationObject& piece, float wait);
  void clearStage();
  void danceAcrossTheStage();

  std::vector<RefPtr<Sprite>> placed_;
  /// The round's instruments, which the last round leaves on the stage to be played under the balloons.
  AssociationObjects instruments_;
};

}  // namespace fennimo
