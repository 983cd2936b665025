#pragma once

#include "core/effects/FeedEffect.h"
#include "templates/RunnerBasePage.h"

namespace fennimo {

/// A runner game in which the mascot of the runner data does the running and the jumping itself.
class MascotRunnerPage : public RunnerBasePage {
 public:
  BruminoObject* getMascot() const { return mascot_; }

 protected:
  /// Adds and starts the mascot. `scale` is what it has on a screen 512 pixels high.
  void addRunningMascot(float scale);
  void onStartRunPersonaggioEvent() override;
  void onTapEvent() override;

  /// The mascot eats the coin with a crunch, and crumbs fly.
  void bite(Node& coin, const FeedColors& crumbs);
  /// The mascot stumbles, and the obstacle changes to its hit picture, if it has one.
  void hit(Node& obstacle);
  /// Sends an obstacle that was hit up and away to the right.
  static void sendFlying(Node& obstacle);

 private:
  RefPtr<BruminoObject> mascot_;
};

}  // namespace fennimo
