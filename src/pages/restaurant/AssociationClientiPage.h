#pragma once

#include "templates/AssociationPage.h"
#include "templates/WithMascot.h"

namespace fennimo {

/// Feed each customer ("cliente") behind the table the dish of its own shape. The targets are invisible
/// seats that carry the customers; the page's own mascot, the dog, comes up only for the celebration.
class AssociationClientiPage : public WithMascot<AssociationPage> {
 public:
  bool init() override;
  void update(float seconds) override;

  /// Who sits on a target of this page.
  static BruminoObject& customerOf(const AssociationObject& seat);

 protected:
  bool nextStep() override;
  void eventAssociationTouchBegan(AssociationObject* dish) override;
  void eventAssociationTouchEnded(AssociationObject* dish) override;
  void eventAssociationOk(AssociationObject* dish, AssociationObject* seat) override;
  void eventAssociationUncorrected(AssociationObject* dish, AssociationObject* seat) override;
  void eventGameEnded() override;

 private:
  void serveDishes();
  void seatCustomers();
};

}  // namespace fennimo
