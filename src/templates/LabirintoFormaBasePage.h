#pragma once

#include "templates/LabirintoPage.h"

namespace fennimo {

/// A maze whose blocks go to the targets of their shape ("forma"). Its `init` builds the first level; a page
/// adds its celebration and its screen name.
class LabirintoFormaBasePage : public LabirintoPage {
 public:
  bool init() override;

 protected:
  bool nextStep() override;
  void eventAssociationTouchBegan(LabirintoObject* block) override;
  void eventAssociationOk(LabirintoObject* block, LabirintoObject* target) override;
  void eventAssociationUncorrected(LabirintoObject* block, LabirintoObject* target) override;
  void eventPercorsoEnded(BruminoObject* character) override;
};

}  // namespace fennimo
