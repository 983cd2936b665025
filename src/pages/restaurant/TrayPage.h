#pragma once

#include <cstddef>
#include <limits>
#include <string>

#include "templates/MascotAssociationPage.h"

namespace fennimo {

/// A drag-and-match page whose mascot holds up a tray. The round's objects drop onto it, a trayful at a time,
/// and the child serves them from there. The data's positions for them are in the tray's space.
class TrayPage : public MascotAssociationPage {
 public:
  Sprite* getTray() const { return tray_; }
  /// What has been served in this round.
  const Nodes& getServed() const { return served_; }

 protected:
  struct Tray {
    std::string picture = "col_cam_00vassoio.png";
    Vec2 offset;  ///< From the hand, in the tray's own widths and heights.
    std::size_t capacity = std::numeric_limits<std::size_t>::max();
  };

  // For `init`.

  /// Adds the mascot and its tray.
  void addWaiter(const MascotPlacement& placement, const Tray& tray);
  /// The mascot lifts the tray, and the first round comes in.
  void startServing();

  /// May thin out and arrange list A of a new round. A round left with nothing to serve is skipped.
  virtual void chooseObjects() {}
  /// Brings a new round's targets on stage.
  virtual void bringInTargets() = 0;
  /// `object` has reached `target`: the page calls `putOn` and removes what is no longer needed.
  virtual void serve(AssociationObject& object, AssociationObject& target) = 0;
  /// All is served: the page clears the round away and has `nextStep` follow.
  virtual void clearStep() = 0;

  /// Puts a picture of `object` at the target's final position and counts it as served.
  Sprite* putOn(const AssociationObject& object, const AssociationObject& target);

  /// Loads the tray, after building the next round if this one has nothing left.
  bool nextStep() override;
  void eventAssociationOk(AssociationObject* object, AssociationObject* target) override;
  void eventGameEnded() override;

  Nodes served_;

 private:
  void loadTray();

  RefPtr<Sprite> tray_;
  std::size_t capacity_ = 0;
};

}  // namespace fennimo
