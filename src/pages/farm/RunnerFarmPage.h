#pragma once

#include "pages/farm/Tractor.h"
#include "templates/RunnerBasePage.h"

namespace fennimo {

/// The reindeer drives the tractor through the fields and harvests corn cobs.
class RunnerFarmPage : public RunnerBasePage {
 public:
  ~RunnerFarmPage() override;
  bool init() override;

 protected:
  void onFirstTapEvent() override;
  void onCoinBeginContactEvent(Node* coin) override;
  void onObstacleBeginContactEvent(Node* obstacle) override;

 private:
  void addTractor();
  void scatterLeaves();
  void throwCob();

  RefPtr<Tractor> tractor_;
  RefPtr<BruminoObject> mascot_;
  int engineSound_ = -1;
};

}  // namespace fennimo
