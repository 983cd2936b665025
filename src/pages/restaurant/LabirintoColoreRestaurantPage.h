#pragma once

#include "templates/LabirintoPage.h"

namespace fennimo {

/// A colour maze whose characters eat their way free: the blocks are food, and the targets are their bibs.
class LabirintoColoreRestaurantPage : public LabirintoPage {
 public:
  bool init() override;
  void update(float seconds) override;

 protected:
  bool nextStep() override;
  void eventAssociationTouchBegan(LabirintoObject* food) override;
  void eventAssociationTouchEnded(LabirintoObject* food) override;
  void eventAssociationOk(LabirintoObject* food, LabirintoObject* bib) override;
  void eventAssociationUncorrected(LabirintoObject* food, LabirintoObject* bib) override;
  void eventPercorsoEnded(BruminoObject* character) override;

 private:
  /// The characters that have not reached their prizes.
  std::vector<BruminoObject*> hungryCharacters() const;
  void placeBibs();
};

}  // namespace fennimo
