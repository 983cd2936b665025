#pragma once

#include <functional>

#include "core/AssociationObject.h"
#include "templates/ActivityPage.h"

namespace fennimo {

/// The find ("trova") template. It builds each round from the key's association data and judges the tap: the
/// B object that has the wanted A object's id is the right one. The page puts the objects on stage, chooses
/// the wanted one and switches touch on. Most pages derive from `BalloonFindPage`.
class TrovaBasePage : public ActivityPage {
 public:
  bool init() override;
  bool onTouchBegan(const Touch& touch) override;

  /// What may be asked for in this round. Never empty while there is a round.
  const AssociationObjects& getAssObjectListA() const { return assObjectListA_; }
  /// What may be tapped.
  const AssociationObjects& getAssObjectListB() const { return assObjectListB_; }
  /// What a finger at a point of the window would tap; null if nothing.
  AssociationObject* getAssObject(Vec2 world) const { return objectAt(assObjectListB_, world); }
  /// The wanted object; null until the page has chosen one for the round.
  AssociationObject* getCurrentObjA() const { return currentObjA_; }
  /// The B positions that the round's objects left free; all of them when the round fixes its targets'.
  const std::vector<Vec2>& getPositionsB() const { return positionsB_; }
  /// Whether taps are judged. A right answer switches it off.
  bool getTouchActive() const { return touchActive_; }

 protected:
  /// Builds the next round and adds nothing to the scene. When there is none, ends the game and gives false.
  /// A round with nothing to find is skipped.
  virtual bool nextStep();
  /// The template's `nextStep`, skipping the rounds in which no B object is `playable`: one that nothing
  /// can be found in would never end.
  bool nextPlayableStep(const std::function<bool(const AssociationObject&)>& playable);

  virtual void eventAssociationOk(AssociationObject* /*wanted*/, AssociationObject* /*tapped*/) {}
  virtual void eventAssociationUncorrected(AssociationObject* /*wanted*/, AssociationObject* /*tapped*/) {}

  /// The key's background, without side pieces.
  void loadSfondo() { ActivityPage::loadSfondo(configuration_.img); }
  void setCurrentObjA(AssociationObject* wanted) { currentObjA_ = wanted; }
  void setTouchActive(bool active) { touchActive_ = active; }
  /// Takes `tapped` out of list B for the rest of the round, so that taps on it are no longer judged.
  void removeFromListB(const AssociationObject* tapped);

 private:
  bool buildRound(configAssociationStep step);

  modelPackConfigAssociation configuration_;
  AssociationObjects assObjectListA_;
  AssociationObjects assObjectListB_;
  std::vector<Vec2> positionsB_;
  RefPtr<AssociationObject> currentObjA_;
  bool touchActive_ = false;
};

}  // namespace fennimo
