#pragma once

#include "pages/common/MascotRunnerPage.h"

namespace fennimo {

/// The mascot runs across the savanna after eggs ("uova"), and bowls over the lions that lie in its way.
class RunnerSavanaPage : public MascotRunnerPage {
 public:
  static constexpr int kEggPictures = 5;

  bool init() override;

 protected:
  void onCoinBeginContactEvent(Node* coin) override;
  void onObstacleBeginContactEvent(Node* obstacle) override;

 private:
  /// Dresses every coin of the track as one of the eggs, each drawn anew.
  void paintEggs();
};

}  // namespace fennimo
