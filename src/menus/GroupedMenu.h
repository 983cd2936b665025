#pragma once

#include <array>

#include "menus/MascotTable.h"
#include "menus/WorldMenu.h"

namespace fennimo {

/// A menu of sixteen mascots on one background, where a picture may stand for a group of four: tapping it
/// makes them greet the child.
class GroupedMenu : public WorldMenu {
 public:
  /// The keys of a group's games.
  using Group = std::array<int, 4>;

  struct GroupPicture {
    int variant;  ///< The layout variant that shows it.
    const char* file;
    Vec2 position;  ///< On the background.
    Group group;
  };

 protected:
  static constexpr int kEveryVariant = 0;

  GroupedMenu(MascotTable mascots, std::vector<GroupPicture> pictures)
      : WorldMenu({}), mascotTable_(mascots), pictures_(std::move(pictures)) {}

  /// The background of the stored variant, covering the screen, with its group pictures.
  Node* addScenery() override;
  void stesuraBottoni() override;
  /// Puts the mascot of `key` at `position` of the background.
  virtual void placeMascot(const RefPtr<BruminoObject>& mascot, int key, Vec2 position) = 0;
  /// Seconds from one awake mascot's jump to the next one's.
  virtual float groupStagger() const { return 0; }

  int variant_ = 1;

 private:
  void btnGroupRelease(const Group& group);

  MascotTable mascotTable_;
  std::vector<GroupPicture> pictures_;
};

}  // namespace fennimo
