#pragma once

#include "core/AssociationObject.h"
#include "templates/DragPage.h"

namespace fennimo {

/// The drag-and-match template. It builds each round from the key's association data and judges the drag:
/// an A object brought near a target that shares a category is matched at once, one held over another target
/// is a wrong answer, one let go elsewhere flies back. The page puts the objects on stage and answers the
/// hooks. Most pages derive from `MascotAssociationPage`.
class AssociationPage : public DragPage {
 public:
  bool init() override;
  void update(float seconds) override;

  /// What is left to match in this round.
  const AssociationObjects& getAssObjectListA() const { return assObjectListA_; }
  /// The round's targets, matched or not.
  const AssociationObjects& getAssObjectListB() const { return assObjectListB_; }
  /// The round's distractors.
  const AssociationObjects& getAssObjectListExtra() const { return assObjectListExtra_; }
  /// What a finger at a point of the window would drag; null if nothing.
  AssociationObject* getAssObject(Vec2 world) const;

  /// The object that the dragged copy stands for; null between drags.
  AssociationObject* getDraggedObject() const { return static_cast<AssociationObject*>(drag_.original()); }

 protected:
  /// Builds the next round and adds nothing to the scene. When there is none, ends the game and gives false.
  /// A round whose targets the data cannot supply is skipped.
  virtual bool nextStep();

  /// A drag of `a` starts.
  virtual void eventAssociationTouchBegan(AssociationObject* /*a*/) {}
  /// `a` is back in its place, unmatched.
  virtual void eventAssociationTouchEnded(AssociationObject* /*a*/) {}
  /// `a` has reached its target `b`. It has left list A but is still in the scene.
  virtual void eventAssociationOk(AssociationObject* /*a*/, AssociationObject* /*b*/) {}
  /// `a` has been held over the wrong target `b` for half a second.
  virtual void eventAssociationUncorrected(AssociationObject* /*a*/, AssociationObject* /*b*/) {}

  /// The key's background, with side pieces on extra-wide screens.
  void loadSfondo() { ActivityPage::loadSfondo(configuration_.img, SidePieces::Yes); }
  /// A random object of list A that is on stage and runs no action; null when there is nothing to hint at.
  AssociationObject* objectToHint() const;
  /// Takes the round's pairs from `count` on out of lists A and B, and out of the scene.
  void keepPairs(int count);

  AssociationObjects assObjectListA_;
  AssociationObjects assObjectListB_;
  AssociationObjects assObjectListExtra_;
  /// The positions of the data that this round left free.
  std::vector<Vec2> positionsA_, positionsB_;

 private:
  Node* draggableAt(Vec2 world) const override { return getAssObject(world); }
  void startDrag(Node& draggable, const Touch& touch) override;
  void reachTarget(AssociationObject& target);
  void releaseDrag() override;
  void abandonDrag();

  modelPackConfigAssociation configuration_;
  bool freeMove_ = false;
};

}  // namespace fennimo
