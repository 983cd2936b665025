#pragma once

#include <array>
#include <functional>
#include <string>

#include "templates/MascotAssociationPage.h"

namespace fennimo {

/// A sorting game: the mascot brings a carrier with up to three things in it, and the child drags each to the
/// one of three fixed places where it belongs. The carrier is refilled until the round is sorted, then it
/// leaves and the next round comes. The first category of a target decides its place; targets are not seen.
class SortingCartPage : public MascotAssociationPage {
 public:
  /// A place on the background, and the first categories of the targets that stand there.
  struct Place {
    int firstCategory;
    int lastCategory;
    Vec2 at;
  };
  using Places = std::array<Place, 3>;

  /// What the mascot pushes or carries; never null once the page is built.
  Sprite* getCarrier() const { return carrier_; }
  /// What leaves with the round: the things that came in the carrier and those put away.
  const Nodes& getStepNodes() const { return stepNodes_; }

 protected:
  struct Carrier {
    std::string picture;
    int z = 0;
    float y = 0;       ///< On the background.
    float stopAt = 0;  ///< Where it stands while the child sorts, in background widths.
  };

  /// For `init`, after the scenery: the carrier, at the start of its way in, and the mascot behind it.
  void addCarrier(const Carrier& carrier, const MascotPlacement& mascot, const Places& places);

  /// Where the carrier comes in from and where it goes, on the background.
  virtual float entranceX() const = 0;
  virtual float exitX() const = 0;
  /// Brings in `load`, which is in the carrier now at the data's places, on a new round or a refill.
  virtual void bringIn(const AssociationObjects& load, bool refill) = 0;

  /// Builds the next round when nothing is left to sort, and fills the carrier.
  bool nextStep() override;
  void eventAssociationOk(AssociationObject* thing, AssociationObject* target) override;
  void eventShowHint() override;
  void eventHideHint() override;
  /// The mascot comes back with the carrier to dance.
  void eventGameEnded() override;

  /// The mascot stops walking, and pulls faces again.
  void stopWalk();
  void startHappyDance();

 private:
  /// Sends every target to its place, and stands an empty one at each place that has none.
  void placeTargets();
  /// From the entrance to the middle; then `then`.
  void walkIn(std::function<void()> then);
  void walk();
  void loadCarrier(bool refill);
  void endStep();

  RefPtr<Sprite> carrier_;
  float stopAt_ = 0;
  Places places_{};
  Nodes stepNodes_;
};

}  // namespace fennimo
