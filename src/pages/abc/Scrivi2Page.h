#pragma once

#include "pages/abc/LetterTracingPage.h"
#include "pages/common/Fire.h"
#include "templates/LineeSplineBasePage.h"

namespace fennimo {

/// The house on fire: a cow calls from its window while the character waits with a water gun. Once the child
/// has written the letter, the character puts the fire out. The fire burns only once a game.
class Scrivi2Page : public LetterTracingPage<LineeSplineBasePage> {
 public:
  bool init() override;

  /// The cow's fire, a child of the background. Never null.
  Sprite* getFire() const { return fire_; }
  const LoopSound& getFireSound() const { return fireSound_; }

 protected:
  bool nextStep() override;
  void eventLevelEnded() override;

 private:
  void addHouse();
  /// The cow ("mucca") turns happy when the fire has gone out.
  void rescueCow();

  RefPtr<Sprite> gun_;  ///< The water gun ("pistola"), a child of the page in the character's hand.
  RefPtr<Sprite> cow_;
  RefPtr<Sprite> fire_;
  LoopSound fireSound_;
};

}  // namespace fennimo
