#pragma once

#include <string>
#include <vector>

#include "PLOVA/layers/PLOVA_Layer.h"

namespace fennimo {

/// The celebration that closes every game: balloons to pop under a long jingle or, when another game of a
/// sequence follows, a short burst of rays. Until it starts it shows nothing and claims no touch.
class PLOVA_Balloon : public PLOVA_Layer {
 public:
  enum class BalloonsModality { Rising = 0, Crossing = 1, Falling = 2 };

  /// The balloons show `images`, each once before any returns. A popped one explodes as the skeleton.
  PLOVA_Balloon(std::vector<std::string> images, std::string explosionSkeletonFile,
                std::string explosionAtlasFile);
  ~PLOVA_Balloon() override;

  bool init() override;
  bool onTouchBegan(const Touch&) override { return blockTouches_; }

  void setModality(BalloonsModality modality) { modality_ = modality; }
  /// A balloon's height as a fraction of the screen's.
  void setScaleBalloon(float fraction) { scaleBalloon_ = fraction; }
  /// At 1, 200 units of the explosion are as high as the screen.
  void setScaleExplosion(float factor) { scaleExplosion_ = factor; }
  /// Seconds from one balloon to the next.
  void setTimeSpeed(float seconds) { timeSpeed_ = seconds; }
  /// For how many seconds balloons are launched. The end comes 4 s later.
  void setDuration(float seconds) { duration_ = seconds; }
  /// False leaves the page underneath touchable during the celebration.
  void setDisableTouchOnStart(bool disable) { disableTouchOnStart_ = disable; }
  /// Called when the celebration is over.
  void setSelectorEnded(Selector<PLOVA_Balloon> selector) { ended_ = std::move(selector); }

  void startHappyEnding();

 private:
  /// "Raggiera" is a burst of rays.
  void showRaggiera();
  void endRaggiera() { ended_(this); }
  void showBalloons();
  void startBalloon();
  void balloonPressed(Node* balloon);
  Node* addExplosion();
  void callEventEnded();
  void stopJingle();

  std::vector<std::string> balloonImages_;
  std::vector<std::string> remainingImages_;
  std::string explosionSkeletonFile_;
  std::string explosionAtlasFile_;
  Selector<PLOVA_Balloon> ended_;
  BalloonsModality modality_ = BalloonsModality::Rising;
  float scaleBalloon_ = 1;
  float scaleExplosion_ = 1;
  float timeSpeed_ = 1;
  float duration_ = 13;
  int happyMusicId_ = -1;
  bool disableTouchOnStart_ = true;
  bool blockTouches_ = false;
};

}  // namespace fennimo
