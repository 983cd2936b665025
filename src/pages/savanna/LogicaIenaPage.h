#pragma once

#include "templates/TrovaBasePage.h"
#include "templates/WithMascot.h"

namespace fennimo {

/// The hyena's bushes: bushes drop onto the plain, little animals pop up at them and each scurries behind
/// a bush of its own, and one or two bushes stay empty. The child finds ("logica") the bushes that hide an
/// animal. List B holds the bushes, list A the animals; an animal has the id of its bush.
class LogicaIenaPage : public WithMascot<TrovaBasePage> {
 public:
  bool init() override;
  bool onTouchBegan(const Touch& touch) override;

  /// The animals that hide in this round; those that have been found have left their parent.
  const AssociationObjects& getCreatures() const { return creatures_; }
  /// How many of them are still to be found.
  int getCreaturesLeft() const { return creaturesLeft_; }

  /// How many animals hide among `bushes` bushes when `draw` is the round's random number, given that
  /// there are `creatures` of them: one or two bushes fewer, yet at least one and no more than there are.
  static int creaturesToHide(int bushes, int creatures, std::uint32_t draw);
  /// The points of an animal's run from `start` to `end`, which bends by the share `bend` of the height
  /// between them.
  static std::vector<Vec2> runBetween(Vec2 start, Vec2 end, float bend);

 protected:
  bool nextStep() override;
  void eventAssociationOk(AssociationObject* creature, AssociationObject* bush) override;
  void eventAssociationUncorrected(AssociationObject* creature, AssociationObject* bush) override;

 private:
  void dropBushes();
  void hideCreatures(int count);
  /// The bush hops once on the spot, sinks out of sight after `after` seconds and leaves.
  void sendAway(AssociationObject& bush, float after = 0);

  AssociationObjects creatures_;
  int creaturesLeft_ = 0;
};

}  // namespace fennimo
