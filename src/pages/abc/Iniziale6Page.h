#pragma once

#include "PLOVA/controls/PLOVA_TouchObject.h"
#include "pages/abc/WithWordCard.h"
#include "pages/common/LanePool.h"
#include "templates/TrovaBasePage.h"
#include "templates/WithMascot.h"

namespace fennimo {

/// The initial ("iniziale") at the archery booth: balloons with letters rise through the target area, and a
/// tap there shoots the character's bow. A balloon of the data whose id is 7 or more has the character's
/// letter and bursts when hit; its A object, never seen, has the same id. The others carry other letters.
class Iniziale6Page : public WithWordCard<WithMascot<TrovaBasePage>> {
 public:
  /// The least id of a balloon with the letter.
  static constexpr int kLetterBalloonId = 7;

  bool init() override;
  /// Shoots an arrow at a tap in the target area. Never claims the touch.
  bool onTouchBegan(const Touch& touch) override;

  /// Whether a tap at a point of the window shoots: on an opaque pixel of the target area, and above the
  /// line 40 % of its height below its middle.
  bool isInShootingArea(Vec2 world) const;
  /// Whether `balloon` has the letter and can be hit now.
  bool canBeHit(const AssociationObject& balloon) const;
  /// The balloons with the letter that the round still waits for.
  int getLetterBalloonsLeft() const { return letterBalloonsLeft_; }
  PLOVA_TouchObject* getTarget() const { return target_; }

 protected:
  bool nextStep() override;
  void eventAssociationOk(AssociationObject* wanted, AssociationObject* balloon) override;
  void eventAssociationUncorrected(AssociationObject* wanted, AssociationObject* balloon) override;

 private:
  void addBow();
  /// Readies `balloon` with its letter, and has it set off after `seconds`.
  void launch(AssociationObject& balloon, float seconds);
  /// Sends `balloon` up a free lane, from just below the window to just above it, and again on arrival.
  void startBalloon(AssociationObject& balloon);
  /// Shoots an arrow from the bow to a point of the page.
  void launchArrow(Vec2 destination);
  /// The A object that stands for `balloon`, or null.
  AssociationObject* wantedFor(const AssociationObject& balloon) const;
  /// Whether a tap at a point of the window falls on `balloon`, which is still to be seen.
  static bool isUnder(const AssociationObject& balloon, Vec2 world);

  RefPtr<PLOVA_TouchObject> target_;
  RefPtr<Sprite> bow_;
  /// The arrow on the bow's string.
  RefPtr<Sprite> nockedArrow_;
  RefPtr<Sprite> letterBalloon_;
  Nodes stepNodes_;
  LanePool lanes_;
  int letterBalloonsLeft_ = 0;
};

}  // namespace fennimo
