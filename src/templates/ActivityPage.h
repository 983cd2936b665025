#pragma once

#include <string>

#include "PLOVA/layers/PLOVA_PageLayer.h"
#include "core/Layout.h"
#include "core/Sounds.h"
#include "core/effects/Mascots.h"
#include "engine/base/Random.h"
#include "templates/Celebration.h"

namespace fennimo {

/// The frame of every game: the back button, the background ("sfondo"), the hint timer, the reports of the
/// start and the end, the celebration, and the way on to the next game or back to the menu.
///
/// A page's `init` runs its template's, then `playTheme`, `loadSfondo`, its scenery and mascot,
/// `addCelebration`, its first step and `trackScreen`.
class ActivityPage : public PLOVA_PageLayer {
 public:
  /// The tag of the page's action that leads to the next hint.
  static constexpr int kHintTimerTag = 81254;
  /// The tag under which a hint animates an object.
  static constexpr int kHintTag = 44761;

  bool init() override;
  void onEnter() override;

  /// Never null. Props are its children and are placed in its picture's pixels.
  Sprite* getSfondo() const { return sfondo_; }
  /// The round being played, from 1; 0 before the first.
  int getNstep() const { return nstep_; }
  /// True from `eventGameEnded` on.
  bool hasGameEnded() const { return gameEnded_; }
  /// Whether `object` stands still, or moves only as a hint.
  static bool canBeTaken(const Node& object);

 protected:
  /// Whether an extra-wide screen shows the background whole, between its "_sx" and "_dx" pieces.
  enum class SidePieces { No, Yes };

  /// The last round is done: stops the hints, starts the celebration, reports the end. Counts once.
  virtual void eventGameEnded();
  /// The celebration is over: leaves for the sequence's next game or the world's menu.
  virtual void eventHappyEndingFinished();
  virtual void eventShowHint() {}
  virtual void eventHideHint() {}

  // The background.

  /// Covers the screen with the picture. Without one the background stays empty, at its usual size.
  void loadSfondo(const std::string& file, SidePieces sides = SidePieces::No);
  /// The background's unscaled size.
  Size sfondoSize() const { return sfondo_->getContentSize(); }
  /// The point of the background at fractions of its size.
  Vec2 onSfondo(float x, float y) const { return sfondoSize().at(x, y); }
  /// The screen's rectangle in the background's space.
  Rect visibleSfondo() const;
  /// A point of the background, in window pixels.
  Vec2 toScreen(Vec2 point) const { return sfondo_->convertToWorldSpace(point); }
  /// `addSprite` on the background.
  Sprite* addProp(const std::string& file, Vec2 position, int z = 0, Vec2 anchor = {0.5f, 0.5f});
  /// Adds a mascot to the background, or to `parent`. Never null.
  BruminoObject* addMascot(const MascotPlacement& placement) { return addMascot(*sfondo_, placement); }
  static BruminoObject* addMascot(Node& parent, const MascotPlacement& placement);

  /// Readies the balloons, and starts them if the game has ended already.
  PLOVA_Balloon* addCelebration(const Celebration& celebration);

  /// Starts the wait for the next hint: 3 s the first time, then 10 s, and so on until `stopHint`.
  /// A page that gives hints calls it in `init`. It does nothing once the game has ended.
  void startHint();
  /// Ends the wait and the hint's animation on `object`, which it sets upright; then `eventHideHint`.
  void stopHint(Node* object = nullptr);
  /// The same, and brings `object` back to `scale`, as a hint that pulses it must.
  void stopHint(Node& object, float scale);
  /// Makes the next wait that `startHint` begins the short one again, as for a new task.
  void rearmHint() { firstHint_ = true; }

  // Analytics.

  static void trackScreen(const std::string& name);
  /// Reports `what` ("PuzzleEnd") of the current world and key.
  static void trackGameEvent(std::string_view what);

  int nstep_ = 0;

 private:
  void addSidePieces(const std::string& file);

  RefPtr<Sprite> sfondo_ = create<Sprite>();
  RefPtr<PLOVA_Balloon> balloon_;
  bool firstHint_ = true;
  bool gameEnded_ = false;
};

}  // namespace fennimo
