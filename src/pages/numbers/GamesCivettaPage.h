#pragma once

#include <deque>

#include "core/data/modelPackConfigCivettaPositions.h"
#include "pages/numbers/NumbersPage.h"

namespace fennimo {

class PLOVA_LabelTTF;
class PLOVA_TouchObject;

/// The little owl's ("civetta") rocket: the display counts down the objects left in the sky around it, and
/// each tap shoots one away. At 0 the sky scrolls to its next layer; after the last the rocket takes off.
class GamesCivettaPage : public NumbersPage {
 public:
  using Objects = std::vector<RefPtr<PLOVA_TouchObject>>;

  bool init() override;

  /// How many objects the round has, and how many of them have been shot.
  int getTarget() const { return target_; }
  int getShot() const { return shot_; }
  /// The round's objects, in the order they were made; those shot leave the sky.
  const Objects& getStepObjects() const { return current_; }
  /// The rounds not started yet, each with its objects.
  int getStepsLeft() const { return std::ssize(steps_); }
  /// The node that scrolls, under every object.
  const Node* getSky() const { return sky_; }

 protected:
  /// Starts the next prepared round, or launches the rocket and gives false when none is left.
  bool nextStep() override;
  /// The owl does not dance before the celebration: only after it.
  void eventGameEnded() override { CounterPage::eventGameEnded(); }

 private:
  /// A round made at the start: its layer of sky, the way it is filled, and what is to be shot.
  struct PreparedStep {
    int number = 0;   ///< Of the key's counter data; it also names the layer.
    int variant = 0;  ///< 1 to 3.
    Objects objects;
  };

  void addSky();
  void addRocket();
  void prepareSteps();
  PLOVA_TouchObject* addObject(int variant, int step, int index, Vec2 position);
  void objPressed(PLOVA_TouchObject& object);
  void hintJump(PLOVA_TouchObject& object);
  void flashFire();
  void launch();

  float skyHeight() const { return sky_->getContentSize().height; }

  modelPackConfigCivettaPositions positions_;
  RefPtr<Node> sky_;
  RefPtr<Sprite> rocket_, zero_, fire_;
  RefPtr<Sprite> symbol_;
  RefPtr<PLOVA_LabelTTF> counterLabel_;
  std::deque<PreparedStep> steps_;
  Objects current_;
  int target_ = 0;
  int shot_ = 0;
};

}  // namespace fennimo
