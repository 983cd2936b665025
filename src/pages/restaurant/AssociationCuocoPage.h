#pragma once

#include "pages/common/MixingPage.h"

namespace fennimo {

/// The cook ("cuoco") blends what the child finds in the cupboards into a drink of his hat's colour.
class AssociationCuocoPage : public MixingPage {
 public:
  AssociationCuocoPage();
  bool init() override;

 protected:
  bool nextStep() override;
  void showMixing(int id) override;
  void eventGameEnded() override;

 private:
  void addCupboards();

  RefPtr<Sprite> jug_;
  RefPtr<Sprite> jugFront_;
  /// Of the first left door, which sizes the ingredients; 0 without it.
  float doorWidth_ = 0;
};

}  // namespace fennimo
