#pragma once

#include <string>

#include "core/Sounds.h"
#include "templates/ActivityPage.h"
#include "templates/WithMascot.h"

namespace fennimo {

/// The frame of the tracing games of the numbers, dinosaur and savanna worlds, over either tracing template
/// (`LineeRetteBasePage` or `LineeSplineBasePage`). A page's `init` reads:
///
///     if (!openFrame("maintheme_1.mp3")) return false;  // the template, the music, the background
///     mascot_ = addMascot({...});                        // on the background, or addMascotOnPage
///     addCelebration({...});
///     ...                                                // its props and the template's settings
///     startFrame("ScriviCriceto Numbers");               // the mascot, the first round, the report
///
/// At the game's end the mascot stops its random expressions and dances, unless the page keeps them
/// (`keepIdleWhileDancing`). A page that loops a sound stops it in its destructor.
template <class Template>
class TracingFrame : public WithMascot<Template> {
 protected:
  using WithMascot<Template>::mascot_;

  /// The template's creation step, then `theme` as the music and the key's background. False when the
  /// template cannot start.
  bool openFrame(const std::string& theme) {
    if (!Template::init()) return false;
    playTheme(theme);
    this->loadSfondo();
    return true;
  }

  /// Starts the mascot, if there is one, and the first round, and reports the screen.
  void startFrame(const std::string& screenName) {
    if (mascot_) mascot_->startFSM();
    this->nextStep();
    this->trackScreen(screenName);
  }

  /// Adds a mascot to the page, not to the background, so that it can go anywhere on the screen. It stands
  /// on the point of the background at the fractions `at`, and `scale` is against the background's.
  BruminoObject* addMascotOnPage(const MascotPlacement& placement) {
    return standOnPage(*ActivityPage::addMascot(*this, placement), placement);
  }

  /// Puts `mascot`, a child of the page, on the point of the background at the fractions `placement.at`,
  /// and gives it `placement.scale` against the background's scale.
  BruminoObject* standOnPage(BruminoObject& mascot, const MascotPlacement& placement) const {
    mascot.setPosition(this->toScreen(this->onSfondo(placement.at.x, placement.at.y)));
    mascot.setScale(placement.scale * this->getSfondo()->getScale());
    return &mascot;
  }
};

}  // namespace fennimo
