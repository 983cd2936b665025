#pragma once

#include <vector>

#include "pages/common/TracingFrame.h"
#include "templates/LineeSplineBasePage.h"

namespace fennimo {

/// The stray cat ("randagio") flies its aeroplane along each number that the child writes ("scrivi"), leaving
/// clouds shaped like it, and then as many penguins as the number pop up and are counted. The numbers run
/// from zero.
class ScriviRandagioPage : public TracingFrame<LineeSplineBasePage> {
 public:
  /// The tag of the aeroplane's way home ("arrivo").
  static constexpr int kArrivalTag = 5701;

  ~ScriviRandagioPage() override;
  bool init() override;

  /// Never null after `init`. The cat sits in it.
  Sprite* getAereo() const { return aereo_; }
  /// Where the aeroplane waits, in the page's space.
  Vec2 getHome() const { return home_; }
  const std::vector<RefPtr<Sprite>>& getPinguini() const { return pinguini_; }
  const std::vector<RefPtr<Sprite>>& getNuvole() const { return nuvole_; }
  /// The aeroplane's droning; -1 when it is silent.
  int getPlaneSoundId() const { return planeSound_; }

 private:
  bool nextStep() override;
  void eventLevelEnded() override;
  /// Turns the aeroplane, and the cat in it, the way that it flies.
  void update(float seconds) override;

  /// The aeroplane flies in from the left to its place, droning when asked to.
  void comeHome(bool droning);
  /// The aeroplane has flown the number and off the screen.
  void endPercorso();
  void playSoundAereo();
  void stopSoundAereo();
  /// The round's number, from 1.
  int stepNumber() const { return totalSteps_ - getNStep(); }

  int totalSteps_ = 0;
  RefPtr<Sprite> aereo_;
  std::vector<Vec2> flightPoints_;
  std::vector<RefPtr<Sprite>> pinguini_;
  std::vector<RefPtr<Sprite>> nuvole_;  ///< The clouds.
  Vec2 home_;
  int lastX_ = 0;
  int planeSound_ = -1;
};

}  // namespace fennimo
