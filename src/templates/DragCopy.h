#pragma once

#include <functional>
#include <optional>
#include <string>

#include "PLOVA/controls/PLOVA_TouchObjectShadow.h"

namespace fennimo {

/// The shadowed copy of a picture that follows one finger while the original stays in its place.
/// Everything but `lift`, `isActive`, `isHeldBy` and the two getters needs a drag under way.
class DragCopy {
 public:
  /// How the copy looks on its page.
  struct Look {
    std::string picture;
    float scale = 1;
    int z = 10;
  };

  /// How the original returns.
  struct Flight {
    std::function<void()> onLanded;
    bool aboveSiblings = true;
    bool staysWhereDropped = false;
  };

  /// Starts a drag: a copy with the original's tag appears on `page` over `original`, which must have a
  /// parent, and makes the touch's move. Hiding the original is up to the caller. False without a picture.
  bool lift(Node& page, Node& original, const Look& look, const Touch& touch);

  bool isActive() const { return copy_ != nullptr; }
  bool isHeldBy(const Touch& touch) const { return copy_ && copy_->getCurrTouchId() == touch.id; }
  /// Null between drags.
  PLOVA_TouchObjectShadow* copy() const { return copy_; }
  Node* original() const { return original_; }

  /// Makes the touch's move, if it is the finger that holds the copy.
  void follow(const Touch& touch);
  /// Whether the copy is nearer to a point of the window than `percent` of the screen's height.
  bool isNear(Vec2 world, float percent) const;
  /// To be told every frame. True each time that the copy has spent half a second over wrong targets.
  bool hover(bool overWrongTarget);
  /// Slides the copy to a point of the window in a tenth of a second.
  void glideTo(Vec2 world);
  bool isGliding() const { return copy_->getNumberOfRunningActions() > 0; }

  // Each of these ends the drag.

  /// Removes the copy.
  void discard();
  /// Leaves the copy on the page, for the caller to animate and remove.
  Node* detach();
  /// Shows the original where the copy is and flies it home at three screen widths a second.
  void flyBack(Flight flight);

 private:
  RefPtr<PLOVA_TouchObjectShadow> copy_;
  RefPtr<Node> original_;
  std::optional<double> wrongHoverDeadline_;  ///< Clock seconds.
};

}  // namespace fennimo
