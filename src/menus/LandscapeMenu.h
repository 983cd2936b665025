#pragma once

#include <map>
#include <optional>

#include "menus/MapFood.h"
#include "menus/MascotTable.h"
#include "menus/WorldMenu.h"

namespace fennimo {

/// The savanna's and the dinosaurs' menu: a long map on which the mascots wander about among props that play
/// when tapped and food that the child can bring them.
class LandscapeMenu : public WorldMenu {
 public:
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 protected:
  /// `pictures` begins the names of the map's pictures; `facePause` is as in `Traits`.
  LandscapeMenu(std::string pictures, MascotTable mascots, float facePause);

  /// Adds the trees, bushes and water among which the mascots walk. `map` is the map's size.
  virtual void addProps(Size map) = 0;
  /// `name` is the rest of the picture's name, without ".png".
  void addProp(std::string_view name, Vec2 position, Vec2 anchor, int z);

  static constexpr Vec2 kTop{0.5f, 1};
  static constexpr Vec2 kBottom{0.5f, 0};
  static constexpr Vec2 kBottomLeft{0, 0};
  static constexpr Vec2 kBottomRight{1, 0};

 private:
  Node* addScenery() override;
  void addMapObjects();
  void createMainAnimation(const std::vector<configMainObject>& objects,
                           const configMainObjectPosition& place);
  void stesuraBottoni() override;
  void menuButtonRelease(int key) override;
  void runWalkAnimationBrum();
  Vec2 spotNear(Vec2 home) const;

  std::string pictures_;
  MascotTable mascotTable_;
  std::map<int, Vec2> homes_;  ///< Where the layout puts the mascot of each key.
  std::optional<MapFood> food_;
};

}  // namespace fennimo
