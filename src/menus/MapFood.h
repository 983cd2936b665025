#pragma once

#include <vector>

#include "core/data/modelPackConfigMainObjects.h"
#include "core/mascot/BruminoObject.h"
#include "templates/DragCopy.h"

namespace fennimo {

/// The food that lies about on a menu's map. The child carries it to the mascots, one piece at a time, and
/// what they eat grows back. No picture is on the map twice.
class MapFood {
 public:
  /// `map` is a child of `menu`, which outlives this.
  MapFood(Node& menu, Node& map, std::vector<configMainObject> objects)
      : menu_(menu), map_(map), objects_(std::move(objects)) {}

  /// Has a piece of the place's category pop up there in two seconds, if the category has one to spare.
  void createMainObj(const configMainObjectPosition& place);

  bool isCarried() const { return drag_.isActive(); }
  bool isCarriedBy(const Touch& touch) const { return drag_.isHeldBy(touch); }
  /// Picks up the piece under the finger. False if there is none, or a piece is being carried already.
  bool pickUp(const Touch& touch);
  void follow(const Touch& touch) { drag_.follow(touch); }
  /// Feeds the carried piece to the first of `mascots` that it covers, or else sends it back.
  void drop(const std::vector<RefPtr<BruminoObject>>& mascots);

 private:
  struct Piece {
    RefPtr<Node> sprite;
    std::string file;
    configMainObjectPosition place;
  };

  void feed(BruminoObject& mascot);

  Node& menu_;
  Node& map_;
  std::vector<configMainObject> objects_;
  std::vector<Piece> pieces_;
  DragCopy drag_;
};

}  // namespace fennimo
