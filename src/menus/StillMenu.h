#pragma once

#include "menus/GroupedMenu.h"

namespace fennimo {

/// The farm's, the jungle's and the restaurant's menu, whose background stands still. Their sixteen games are
/// four activities for each of four characters, and a group is the one or the other.
class StillMenu : public GroupedMenu {
 protected:
  struct Setting {
    MascotTable mascots;
    float mascotScale;  ///< On the background.
    bool hasSidePieces;
    /// Pictures of the characters 1 to 4 in variants 4 and 5, with where each stands; or none.
    std::vector<GroupPicture> characterPictures;
    bool hasActivityPictures;  ///< In variant 6.
  };

  explicit StillMenu(const Setting& setting);

  /// The games of character 1 to 4.
  static constexpr Group characterGroup(int n) { return {n, n + 4, n + 8, n + 12}; }

 private:
  /// The variant that has each character's games in a row beside its picture.
  static constexpr int kRowsVariant = 4;

  static std::vector<GroupPicture> picturesOf(const Setting& setting);

  Node* addScenery() override;
  void placeMascot(const RefPtr<BruminoObject>& mascot, int key, Vec2 position) override;
  float groupStagger() const override { return variant_ == kRowsVariant ? 0.2f : 0; }

  float mascotScale_;
  bool hasSidePieces_;
};

}  // namespace fennimo
