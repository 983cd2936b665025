#pragma once

#include "pages/common/MixingPage.h"

namespace fennimo {

/// The cow ("mucca") stirs what the child finds in the cupboard into a soup of her hat's colour.
class AssociationMuccaColorePage : public MixingPage {
 public:
  AssociationMuccaColorePage();
  bool init() override;
  void update(float seconds) override;

 protected:
  bool nextStep() override;
  void showMixing(int id) override;
  void eventGameEnded() override;

 private:
  void addCupboard();
  Vec2 fromCupboard(Vec2 point) const { return cupboard_->nodeToParent() * point; }
  void showStripe(const std::string& hatPicture);

  RefPtr<Sprite> vatBack_;
  RefPtr<Sprite> vatFront_;
  RefPtr<Sprite> stripe_;
  RefPtr<Sprite> cupboard_;
};

}  // namespace fennimo
