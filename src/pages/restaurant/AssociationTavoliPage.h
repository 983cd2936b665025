#pragma once

#include "pages/restaurant/TrayPage.h"

namespace fennimo {

/// Lay the tables ("tavoli"), each with the plate, cutlery, bottle and glass that go with it.
class AssociationTavoliPage : public TrayPage {
 public:
  bool init() override;

 protected:
  void chooseObjects() override;
  void bringInTargets() override;
  void serve(AssociationObject& piece, AssociationObject& table) override;
  void clearStep() override;
  void eventAssociationTouchBegan(AssociationObject* piece) override;
  void eventAssociationUncorrected(AssociationObject*, AssociationObject*) override {}

 private:
  void addSilhouettes(Node& table);
};

}  // namespace fennimo
