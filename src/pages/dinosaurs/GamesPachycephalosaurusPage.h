#pragma once

#include "pages/common/ColourByDotsPage.h"

namespace fennimo {

/// Colour by dots with the pachycephalosaurus: it throws blobs of paint of the colour whose pot the child has
/// chosen, over a picture framed by two bones ("ossa"). The dots themselves show each area's colour.
class GamesPachycephalosaurusPage : public ColourByDotsPage {
 public:
  bool init() override;

  /// The bones at the picture's left and right edges.
  Sprite* getLeftBone() const { return leftBone_; }
  Sprite* getRightBone() const { return rightBone_; }

 private:
  void frameWithBones();

  Sprite* leftBone_ = nullptr;
  Sprite* rightBone_ = nullptr;
};

}  // namespace fennimo
