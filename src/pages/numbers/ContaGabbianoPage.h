#pragma once

#include <vector>

#include "pages/numbers/NumbersPage.h"

namespace fennimo {

class PLOVA_Button;
class PLOVA_SkeletonNode;
class PLOVA_TouchObject;

/// Count with the seagull ("gabbiano") on its skateboard. A number drops in; the child drags the cursor of
/// a volume bar of nine segments until as many are lit, then presses play or the seagull. The ride ends in
/// a trick when the level is the number, in a ride too far when it is higher and in one too short when it
/// is lower.
class ContaGabbianoPage : public NumbersPage {
 public:
  static constexpr int kSegments = 9;

  bool init() override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

  /// The round's number; 0 before the first.
  int getTarget() const { return target_; }
  /// How many segments are lit.
  int getLevel() const { return level_; }
  /// False while the seagull rides, and until the first round.
  bool isPlayAllowed() const { return playAllowed_; }
  /// Left to right.
  const std::vector<RefPtr<Sprite>>& getSegments() const { return segments_; }
  Sprite* getCursor() const { return cursor_; }
  Sprite* getPanel() const { return panel_; }
  PLOVA_Button* getPlayButton() const { return playButton_; }
  PLOVA_SkeletonNode* getGabbiano() const { return gabbiano_; }
  /// The number that has dropped in; null before the first round.
  PLOVA_TouchObject* getTargetObject() const { return targetObject_; }

 protected:
  bool nextStep() override;
  /// Runs the cursor along the whole bar and back, while nothing is lit.
  void eventShowHint() override;
  void eventGameEnded() override;
  void eventHappyEndingFinished() override;

 private:
  void addPanel();
  /// Where the seagull and the panel stand: the middle of the background's foot, or of the window's foot
  /// where a window wider than the background cuts that off.
  Vec2 footPlace() const;
  /// Lights segments 1 to `level` and stands the cursor at the right edge of the last of them.
  void setLevel(int level);
  // On the panel, of segment `number` from 1.
  float leftEdge(int number) const;
  float rightEdge(int number) const;
  Vec2 cursorAt(float x) const;

  void onBtnPlayClick();
  void judgeRide();
  void exitGabbiano();
  void resetGabbiano();
  void startRandomAnimation();
  void playGabbiano(std::string_view animation, std::function<void()> then = {});

  RefPtr<PLOVA_SkeletonNode> gabbiano_;
  RefPtr<Sprite> panel_, cursor_;
  RefPtr<PLOVA_Button> playButton_;
  RefPtr<PLOVA_TouchObject> targetObject_;
  std::vector<RefPtr<Sprite>> segments_;
  int level_ = 0;
  int target_ = 0;
  bool playAllowed_ = false;
};

}  // namespace fennimo
