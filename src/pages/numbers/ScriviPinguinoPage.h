#pragma once

#include <vector>

#include "PLOVA/controls/PLOVA_TouchObject.h"
#include "pages/common/Fire.h"
#include "pages/common/TracingFrame.h"
#include "templates/LineeSplineBasePage.h"

namespace fennimo {

/// A penguin ("pinguino") calls for help from one of three windows of a burning house. The child writes
/// ("scrivi") the number of the fires; an SOS sign flies along it, the fires break out on the number, and a
/// hero penguin comes with water balloons: each fire that the child taps goes out and is counted.
class ScriviPinguinoPage : public TracingFrame<LineeSplineBasePage> {
 public:
  /// The three windows' middles, in the windows' picture.
  static constexpr float kWindowX[] = {110, 368, 630};

  bool init() override;
  /// In fire mode a tap throws a water balloon; else it traces.
  bool onTouchBegan(const Touch& touch) override;

  /// The round's fires: first the three at the windows, then those on the number.
  const std::vector<RefPtr<PLOVA_TouchObject>>& getFires() const { return fires_; }
  /// How many fires are out: all of them while the number is written, counting up from 0 in fire mode.
  int getFiresOut() const { return firesOut_; }
  bool isFireMode() const { return !fires_.empty() && firesOut_ < std::ssize(fires_); }
  /// The penguin, at a window while the child writes and the hero afterwards. Never null after `init`.
  BruminoObject* getPenguin() const { return penguin_; }
  Sprite* getSos() const { return sos_; }
  Sprite* getWindows() const { return windows_; }
  /// The route that the sign flies.
  const std::vector<Vec2>& getSosRoute() const { return route_; }
  const LoopSound& getFireSound() const { return fireSound_; }

 private:
  bool nextStep() override;
  void eventLevelEnded() override;

  /// Holds the number's picture by its top-right corner, and lays the prize over it.
  void placePrize();
  void addFires(int k);
  void light(PLOVA_TouchObject& fire);
  void putOut(PLOVA_TouchObject& fire);
  /// The sign has flown the number: the fires spread and the hero comes.
  void endPercorso();
  void allFiresOut();
  /// The number of the round, from 1.
  int stepNumber() const { return numberOfSteps_ - getNStep(); }

  int numberOfSteps_ = 0;
  RefPtr<Sprite> sos_;
  RefPtr<Sprite> windows_;
  RefPtr<Sprite> gavettone_;  ///< The water balloon in the hero's hand.
  RefPtr<BruminoObject> penguin_;
  std::vector<Vec2> route_;
  std::vector<RefPtr<PLOVA_TouchObject>> fires_;
  int firesOut_ = 0;
  LoopSound fireSound_;
};

}  // namespace fennimo
