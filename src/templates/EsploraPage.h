#pragma once

#include <array>
#include <functional>
#include <vector>

#include "PLOVA/controls/PLOVA_LabelTTF.h"
#include "core/data/modelPackConfigEsplora.h"
#include "templates/ActivityPage.h"

namespace fennimo {

/// Something that stands in the landscape of an explore game and carries a number, its tag. Pages derive
/// their creatures and objects from it.
class EsploraGroup : public Node {
 public:
  /// Starts the group's idle animation.
  virtual void startAnimations() {}
  /// For a group that leaves the landscape.
  virtual void startEscapeAnimations() {}
  /// Only an enabled group can be asked for or caught.
  virtual bool getGroupEnabled() const { return groupEnabled_; }
  void setGroupEnabled(bool enabled) { groupEnabled_ = enabled; }

 protected:
  bool groupEnabled_ = true;
};

/// The explore ("esplora") template. The flying mascot hovers in the middle of a landscape three panels wide.
/// While the child holds a finger down the mascot flies towards it and the landscape scrolls the other way;
/// when the finger lifts the view glides back to the mascot. A balloon beside the mascot shows a number, and
/// the child catches the group that carries it by lifting the finger with the mascot over it, or on it.
///
/// A page's `init` runs the template's, then `playTheme`, then makes its groups with `addGroup`, places them
/// (`setRandomPositions`, or at `getEsploraPositions` in the strip's space), calls `addGroupsToParent` and
/// each group's `startAnimations` (`addNumberedGroups` does all of that for groups scattered at random),
/// then `addCelebration` and the first `nextStep`.
class EsploraPage : public ActivityPage {
 public:
  bool init() override;
  void update(float seconds) override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

  /// Whether the landscape wraps around sideways without end, as it does unless a page says otherwise.
  virtual bool getEnable_BG_Loop() const { return enableBgLoop_; }
  virtual void setEnable_BG_Loop(bool enable) { enableBgLoop_ = enable; }

  /// The number that the balloon shows; 0 before the first step.
  int getCurrentNumber() const { return currentNumber_; }
  /// A step is on and its group not caught yet.
  bool isStepOpen() const { return stepOpen_; }
  bool isFingerDown() const { return fingerDown_; }
  int getRemainingSteps() const { return remainingSteps_; }
  /// The numbers that steps may still ask for.
  const std::vector<int>& getNumberPool() const { return numberPool_; }
  const std::vector<RefPtr<EsploraGroup>>& getEsploraGroups() const { return esploraGroups_; }
  /// The box in which a release catches `group`, in the page's space.
  Rect catchRect(const EsploraGroup& group) const;

  /// Carries the mascot and the number balloon; its position is the mascot's on the screen.
  Node* getFlightNode() const { return flightNode_; }
  BruminoObject* getMascot() const { return mascot_; }
  Sprite* getNumberBalloon() const { return numberBalloon_; }
  /// Null before the first step.
  PLOVA_LabelTTF* getNumberLabel() const { return numberLabel_; }
  /// The three panels, left to right as they stand now.
  const std::vector<RefPtr<Sprite>>& getPanels() const { return panels_; }
  /// As wide as the three panels together; groups are placed in its space.
  Node* getStrip() const { return strip_; }

 protected:
  /// Asks for the next number. False, after `eventGameEnded`, when no step is left or none can be played.
  virtual bool nextStep();
  /// The step's group has been caught.
  virtual void eventGroupCatched(EsploraGroup* /*group*/) {}
  void eventGameEnded() override;
  void eventHappyEndingFinished() override;

  /// Tags `group` with the next number of the pool, scales it like the panels and keeps it.
  EsploraGroup* addGroup(const RefPtr<EsploraGroup>& group);
  /// Makes the data's count of groups with `make`, which carry the drawn numbers in turn (so a number may
  /// have more than one group), scatters them over the landscape and starts their animations.
  void addNumberedGroups(const std::function<RefPtr<EsploraGroup>(int number)>& make);
  /// Scatters every group over the strip, keeping them apart as far as room allows.
  void setRandomPositions();
  /// Whether `group` keeps its distance from the groups placed before it.
  bool IsValidPosition(const Node& group) const;
  /// Hands every group, placed in the strip's space, to the container of the panel under it.
  void addGroupsToParent();
  /// Glides the view back until the mascot is in the middle, as far as the landscape allows.
  void centerCharacter();
  /// The data's positions, in the strip's space, for a page that does not place its groups at random.
  const std::vector<configEsploraPosition>& getEsploraPositions() const { return config_.positions; }
  float getPanelScale() const { return panel1_->getScale(); }

  const modelPackConfigEsplora config_;
  std::vector<RefPtr<EsploraGroup>> esploraGroups_;

 private:
  void addPanels();
  void addFlight();
  void drawNumberPool();
  void showNumber();
  void hideNumber();
  void releaseFinger(Vec2 location);
  void flyTo(const EsploraGroup& group);
  /// Plays `animation` once on the body track, then breathes again.
  void react(std::string_view animation);
  bool isMascotFree() const;
  void startRandomAnimation();
  void wrapPanels();
  /// The six nodes that scroll: panels and containers.
  std::array<Node*, 6> landscape() const;

  int touchId_ = -1;
  Vec2 touchTarget_;
  RefPtr<Node> flightNode_ = create<Node>();
  bool fingerDown_ = false;
  bool stepOpen_ = false;
  bool groupCaught_ = false;
  float groupRadius_ = 0;
  int remainingSteps_ = 0;
  float moveFactor_ = 0;
  Vec2 bgVelocity_;
  std::vector<RefPtr<Sprite>> panels_;
  std::vector<RefPtr<Node>> panelContainers_;
  std::vector<Vec2> placedPoints_;
  RefPtr<BruminoObject> mascot_;
  RefPtr<Node> strip_ = create<Node>();
  RefPtr<Sprite> panel1_, panel2_, panel3_;
  RefPtr<Node> container1_, container2_, container3_;
  std::vector<int> numberPool_;
  int currentNumber_ = 0;
  RefPtr<Sprite> numberBalloon_;
  RefPtr<PLOVA_LabelTTF> numberLabel_;
  bool enableBgLoop_ = true;
};

}  // namespace fennimo
