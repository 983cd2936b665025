#pragma once

#include <span>

#include "templates/AssociationPuzzleStickerPage.h"

namespace fennimo {

/// The sticker game played as a tangram: the pieces stay where they are dropped, on a base that shows the
/// shape, and at the end turn into the finished figure. The game has one round.
class TangramPage : public AssociationPuzzleStickerPage {
 protected:
  struct Tangram {
    std::string bar;  ///< Covers the template's tray.
    std::string base;
    std::string figure;
    Vec2 position;  ///< Of the base and the figure, on the background.
    Vec2 anchor{0.5f, 0.5f};
  };

  /// For a page's `init`, after the template's.
  void addTangram(const Tangram& tangram);
  /// The place of the key's base in a table of the keys from `firstKey` on; (0, 0) for a key outside it.
  static Vec2 basePoint(std::span<const Vec2> points, int firstKey, int key);

  void eventAssociationOk(AssociationObject* a, AssociationObject* b) override;
  void eventGameEnded() override;

 private:
  void revealFigure();

  RefPtr<Sprite> figure_;
  /// What fades as the figure appears: the bar, the base and the pieces placed.
  Nodes scaffolding_;
};

}  // namespace fennimo
