#pragma once

#include <vector>

#include "pages/abc/LetterTracingPage.h"
#include "templates/LineeSplineBasePage.h"

namespace fennimo {

/// The police car: each round a thief runs along the letter and hides in its refuge, while the character
/// brings the car out of its garage. Once the child has written the letter, the car drives along it with
/// its siren on, and the thief comes out arrested.
class Scrivi3Page : public LetterTracingPage<LineeSplineBasePage> {
 public:
  /// The road that the thief and the car take over `paths`, the round's chains, ending at `door`. A path
  /// whose next one starts within a tenth of `screenHeight` of its own start is left out, as the same
  /// stroke written again. A jump of more than a fifth of the height is filled with points on a straight
  /// line, spaced as the road's last two are; a road of one point, or whose last two are one, has no
  /// spacing and so no filling.
  static std::vector<Vec2> planRoute(const std::vector<Chain>& paths, Vec2 door, float screenHeight);

  bool init() override;
  void update(float seconds) override;

  /// The road of this round, in the page's space.
  const std::vector<Vec2>& getCarRoute() const { return route_; }
  /// Both never null after `init`.
  Sprite* getCar() const { return car_; }
  Sprite* getThief() const { return thief_; }
  Sprite* getArrestedThief() const { return arrested_; }
  /// The exhaust clouds ("nuvole") along the road, one every third point.
  const std::vector<RefPtr<Sprite>>& getClouds() const { return clouds_; }

 protected:
  bool nextStep() override;
  void eventLevelEnded() override;

 private:
  void addScenery();
  /// The seconds that the road takes, at 0.7 screen heights a second.
  float routeTime() const;
  void sendThiefAlong(float seconds);
  void bringCarOut(float seconds);
  void addClouds();
  /// The car has come to the refuge ("rifugio"): the thief ("ladro") comes out arrested.
  void endPercorso();

  void startSoundMacchina();
  void stopSoundMacchina();
  void stopSoundSirena();

  /// Whether `sprite` has gone more than 1 % of the screen's height to the right since `lastX`, or as far
  /// to the left: its facing then follows, and `lastX` moves on. Pictures face left.
  bool turnWithTravel(Sprite& sprite, float& lastX) const;

  RefPtr<Sprite> car_;       ///< The car ("macchina"), a child of the page.
  RefPtr<Sprite> thief_;     ///< A child of the page.
  RefPtr<Sprite> arrested_;  ///< The thief arrested, a child of the thief.
  std::vector<Vec2> route_;
  std::vector<RefPtr<Sprite>> clouds_;
  Vec2 carHome_;
  Vec2 refugeDoor_;
  float lastCarX_ = 0;
  float lastThiefX_ = 0;
  int engineSound_ = -1;
  int sirenSound_ = -1;
};

}  // namespace fennimo
