#pragma once

#include <string>
#include <vector>

#include "templates/AssociationPage.h"
#include "templates/WithMascot.h"

namespace fennimo {

/// Animals in closed cages, and letter cards that rise from below: the child drags each card onto the cage
/// of the animal whose name starts with its letter, and the cage opens. Card i belongs to cage i.
class Special3Page : public WithMascot<AssociationPage> {
 public:
  bool init() override;

  /// The round's letters: letter i is on card i, and starts the name of the animal in cage i.
  const std::vector<std::string>& getLetters() const { return letters_; }

 protected:
  bool nextStep() override;
  void eventShowHint() override;
  void eventAssociationTouchBegan(AssociationObject* card) override;
  void eventAssociationOk(AssociationObject* card, AssociationObject* cage) override;
  void eventAssociationUncorrected(AssociationObject* card, AssociationObject* cage) override;

 private:
  void drawLetters();
  void showStep();
  void clearCages();

  std::vector<std::string> letters_;
};

}  // namespace fennimo
