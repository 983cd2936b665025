#pragma once

#include <string>
#include <vector>

#include "templates/MascotAssociationPage.h"

namespace fennimo {

/// A drag-and-match page whose objects hide behind doors ("sportelli"). A tap opens one door and closes the
/// others; the hint opens the door of an object that is needed and makes that object move.
class DoorsPage : public MascotAssociationPage {
 public:
  /// The two pictures of a door, of which one shows at a time.
  struct Door {
    RefPtr<Node> closed;
    RefPtr<Node> open;
  };

  const std::vector<Door>& getDoors() const { return doors_; }

 protected:
  /// One picture of a door and its place.
  struct Leaf {
    std::string picture;
    Vec2 at;
    int z = 0;
  };

  /// Adds a closed door to `parent`, which must be the objects' parent too; null without its picture.
  Node* addDoor(Node& parent, const Leaf& closed, const Leaf& open);
  /// Closes them all, with no fade.
  void closeDoors();

  void eventShowHint() override;
  /// What the hinted object does, three times over.
  virtual ActionPtr hintMove() const = 0;

 private:
  void sportelloPressed(const Node* pressed);

  std::vector<Door> doors_;
};

}  // namespace fennimo
