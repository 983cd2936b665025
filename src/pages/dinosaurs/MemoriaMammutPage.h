#pragma once

#include <array>

#include "templates/TrovaBasePage.h"
#include "templates/WithMascot.h"

namespace fennimo {

/// The mammoth's shell game: a thing shows on one of three pedestals, covers drop over all three, the
/// pedestals swap places (more often and faster each round), and the child taps the one that hides it.
class MemoriaMammutPage : public WithMascot<TrovaBasePage> {
 public:
  /// The tag of a pedestal's cover.
  static constexpr int kCoverTag = 8867;
  using Pedestals = std::array<RefPtr<Sprite>, 3>;

  bool init() override;

  /// The pedestals ("basi"), in the order in which the round's B objects go onto them.
  const Pedestals& getPedestals() const { return pedestals_; }
  /// How long each swap of round `step` takes: 1.55 s in the first, 0.25 s less each round, at least 0.5 s.
  static float swapSeconds(int step);

 protected:
  bool nextStep() override;
  /// Reveals the thing, and the mammoth jumps onto its pedestal.
  void eventAssociationOk(AssociationObject* wanted, AssociationObject* tapped) override;
  void eventAssociationUncorrected(AssociationObject* wanted, AssociationObject* tapped) override;

  /// Swaps the middle pedestal with an outer one, along two low arcs, in `seconds`.
  void mixBasi(float seconds);

 private:
  /// Where pedestal `index` stands this round.
  Vec2 pedestalPlace(int index) const;
  void addToStep(Node* node, int z);

  Pedestals pedestals_;
  Nodes stepNodes_;
};

}  // namespace fennimo
