#pragma once

#include <span>
#include <string>

#include "pages/common/TangramPage.h"
#include "templates/WithMascot.h"

namespace fennimo {

/// A tangram that the world's mascot watches from the picture's lower left. The page draws one of the world's
/// puzzles at random; the mascot says no to a piece held over the wrong place, and dances at the end.
class MascotTangramPage : public WithMascot<TangramPage> {
 public:
  /// What tells one world's puzzles from another's. Files are named by a prefix and the drawn key.
  struct Puzzles {
    int firstKey;
    /// Where the bases lie on the backgrounds, by key from `firstKey`; as many as there are puzzles.
    std::span<const Vec2> basePoints;
    std::string mascot;  ///< The skeleton's file, without extension.
    std::string skin;
    std::string bar;
    std::string basePrefix;    ///< + key + ".png"
    std::string figurePrefix;  ///< + key + ".png"
    Vec2 anchor;               ///< Of the base and the figure.
  };

  explicit MascotTangramPage(Puzzles puzzles) : puzzles_(std::move(puzzles)) {}

  bool init() override;

 protected:
  void eventAssociationUncorrected(AssociationObject* a, AssociationObject* b) override;

 private:
  Puzzles puzzles_;
};

}  // namespace fennimo
