#pragma once

#include <array>

#include "core/effects/PulsingArrow.h"
#include "engine/scene/DrawNode.h"
#include "pages/numbers/NumbersPage.h"

namespace fennimo {

class PLOVA_TouchObject;

/// Count with the polar bear ("orso"): the bear drives a vehicle up to a stop and a number grows in. Three
/// penguins wait at the top of three paths ("percorsi"); the child draws a line from a penguin down to the
/// end of its path, and the penguin walks there and lines up at the stop. When as many as the number have
/// lined up, the number is cheered, the stop sign folds away and the bear drives off.
class ContaOrsoPage : public NumbersPage {
 public:
  /// The tag of the vehicle among the bear's children.
  static constexpr int kVehicleTag = 85245;

  /// A path in the background's pixels: where its penguin waits, and where it arrives.
  struct Percorso {
    Vec2 start;
    Vec2 arrival;
  };
  static constexpr std::array<Percorso, 3> kPercorsi{
      {{{1050, 850}, {990, 125}}, {{1200, 850}, {1160, 70}}, {{1350, 850}, {1325, 125}}}};
  /// The line-up at the stop has room for this many.
  static constexpr int kLineUpRoom = 9;

  bool init() override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

  /// How many penguins the round wants; 0 before the first.
  int getTarget() const { return target_; }
  /// How many have reached the end of a path in this round.
  int getCount() const { return count_; }
  /// One penguin at the start of each path, in the order of `kPercorsi`.
  const Nodes& getPathPenguins() const { return pathPenguins_; }
  /// This round's penguins at the stop, in order of arrival.
  const Nodes& getLinedUp() const { return linedUp_; }
  /// Where path `index` ends, in window pixels.
  Vec2 arrivalOnScreen(int index) const { return toScreen(kPercorsi[index].arrival); }
  const PulsingArrow& getArrow() const { return arrow_; }
  /// The bear, who carries the vehicle.
  BruminoObject& getBear() const { return *mascot_; }
  /// The line the finger is drawing. Never null.
  const DrawNode* getLine() const { return line_; }

 protected:
  bool nextStep() override;
  void eventGameEnded() override;

 private:
  void changeVehicle();
  void driveIn(float delaySeconds, ActionPtr drive);
  void bruminoPressed() const;
  void sendOffLinedUp();
  void showArrow(Vec2 from, Vec2 to) { arrow_.show(from, to); }
  void hideArrow() { arrow_.hide(); }

  void arrive();
  void percorsoEnded(int index);
  void closeStep();
  void hideArrivalMarks();

  float lineRadius() const { return 0.01f * getScreenSize().height; }

  RefPtr<Sprite> stop_;
  RefPtr<PLOVA_TouchObject> targetObject_;
  RefPtr<DrawNode> line_ = create<DrawNode>();
  PulsingArrow arrow_;
  Nodes pathPenguins_, linedUp_, arrivalMarks_;
  Vec2 lineStart_;
  int lastVehicle_ = 0;
  int pathIndex_ = -1;
  int dragTouchId_ = -1;
  int target_ = 0;
  int count_ = 0;
};

}  // namespace fennimo
