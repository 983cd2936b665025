#pragma once

#include "templates/AssociationPage.h"

namespace fennimo {

/// The sticker template, and a game as it stands. Patches hide parts of the background; a tray at the right
/// edge offers their stickers, half a round at a time, and each that reaches its patch uncovers the picture.
class AssociationPuzzleStickerPage : public AssociationPage {
 public:
  bool init() override;

 protected:
  /// Offers the round's second half, or builds the next round and offers its first.
  bool nextStep() override;
  void eventAssociationTouchBegan(AssociationObject* a) override;
  void eventAssociationOk(AssociationObject* a, AssociationObject* b) override;
  void eventGameEnded() override;

  /// Adds a strip of the screen's height at its right edge. Never null.
  Sprite* addTray(const std::string& file);

 private:
  /// Puts the first `count` stickers of list A in the tray.
  void offer(int count);
  float scaleInTray(const Node& sticker) const;

  RefPtr<Sprite> tray_;
  /// How many stickers of the round are not among the first offered.
  int secondBatch_ = 0;
};

}  // namespace fennimo
