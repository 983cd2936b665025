#pragma once

#include <vector>

#include "templates/ActivityPage.h"
#include "templates/WithMascot.h"

namespace fennimo {

/// The velociraptor's stepping stones ("sassi"). It wants to cross the river on the stones of the colour in
/// its speech balloon, which both banks' platforms also show. Four columns of four coloured stones rise and
/// sink one after another, like lifts; a tap while the stone of its colour is level with the platforms stops
/// the column, and the velociraptor jumps onto the stone. Each column moves a little faster.
class AssociationVelociraptorPage : public WithMascot<ActivityPage> {
 public:
  static constexpr int kColumns = 4;
  static constexpr int kColours = 4;

  bool init() override;
  bool onTouchBegan(const Touch& touch) override;

  /// The colour to stand on, from 1 to 4. A stone's tag is its colour.
  int getTargetColour() const { return colour_; }
  /// The columns, left to right. Those not started yet wait above the picture.
  const std::vector<RefPtr<Node>>& getColumns() const { return columns_; }
  /// How many columns have started; the last of them is the one that moves.
  int getStartedColumns() const { return started_; }
  /// The stone of the target colour in the moving column; null before the first or after the last.
  Sprite* getStoneToCatch() const;
  /// Where a stone's bottom middle is on the background.
  Vec2 bottomOnSfondo(const Sprite& stone) const;
  Sprite* getStartPlatform() const { return start_; }
  Sprite* getEndPlatform() const { return end_; }
  bool isInputEnabled() const { return inputEnabled_; }

  /// The step time and the pause of column `n`, from 1: 1 s and 0.35 s for the first, a tenth and a
  /// twentieth of a second less for each next one.
  static float moveSeconds(int n) { return 1.1f - 0.1f * static_cast<float>(n); }
  static float pauseSeconds(int n) { return 0.4f - 0.05f * static_cast<float>(n); }

 protected:
  /// Starts the next column.
  void nextStep();
  void eventGameEnded() override;

 private:
  void addPlatforms();
  void addColumns();
  /// A jump of the mascot along its own level to `x` of the background.
  ActionPtr jumpAlong(float x) const;

  RefPtr<Sprite> balloon_;
  RefPtr<Sprite> colourSprite_;
  RefPtr<Sprite> start_, end_;
  std::vector<RefPtr<Node>> columns_;
  int colour_ = 1;
  int started_ = 0;
  bool inputEnabled_ = true;
};

}  // namespace fennimo
