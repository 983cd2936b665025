#pragma once

#include "core/effects/Mascots.h"

namespace fennimo {

/// Gives any activity template one mascot, who dances from the game's end until the celebration is over.
/// A page whose mascot does otherwise overrides the hook and calls the template's own version.
template <class Template>
class WithMascot : public Template {
 public:
  BruminoObject* getMascot() const { return mascot_; }

 protected:
  void eventGameEnded() override {
    Template::eventGameEnded();
    if (!mascot_) return;
    if (!idleWhileDancing_) mascot_->setRandomIdleEnabled(false);
    queueDance(*mascot_);
  }

  void eventHappyEndingFinished() override {
    Template::eventHappyEndingFinished();
    if (mascot_) mascot_->handleInput(INPUT_DANCE3);
  }

  /// Lets the mascot go on with its random expressions while it dances at the end. At first they stop.
  void keepIdleWhileDancing() { idleWhileDancing_ = true; }

  RefPtr<BruminoObject> mascot_;

 private:
  bool idleWhileDancing_ = false;
};

}  // namespace fennimo
