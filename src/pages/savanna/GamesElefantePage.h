#pragma once

#include <array>
#include <vector>

#include "pages/common/Carried.h"
#include "pages/common/Fire.h"
#include "templates/ActivityPage.h"
#include "templates/WithMascot.h"

namespace fennimo {

/// Fires keep breaking out in the dry grass, faster and faster, and the elephant ("elefante") by the
/// waterfall ("cascata") throws a water bomb ("gavettone") wherever the child taps, reloading from its bucket
/// ("secchio"). Three times a pile of boulders ("massi") lands on the waterfall's ledge and stops the water,
/// so that the bucket empties; the child drags the boulders away, the top one first. After the third pile no
/// fire starts, and the game ends when the last one is out.
class GamesElefantePage : public WithMascot<ActivityPage> {
 public:
  /// At most this many fires burn at once.
  static constexpr int kMostFires = 7;
  /// Boulders in a pile, and piles in a game.
  static constexpr int kBouldersInAPile = 3;
  static constexpr int kPiles = 3;

  bool init() override;
  void update(float seconds) override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

  /// The fires that burn, children of the page.
  const std::vector<RefPtr<Sprite>>& getFires() const { return fires_; }
  /// The boulders of the pile, in the order in which they fall: the last one is on top.
  const std::vector<RefPtr<Sprite>>& getBoulders() const { return boulders_; }
  /// The boulder under the finger; null between drags.
  Sprite* getDraggedBoulder() const { return dragged_.get(); }
  /// Where boulder `i` of a pile lies, on the page.
  Vec2 getBoulderHome(int i) const { return homes_[i]; }
  /// The bomb in the elephant's hand. It is ready to throw while it shows.
  Sprite* getHandBomb() const { return handBomb_; }
  bool isBombReady() const { return handBomb_->getOpacity() > 0; }
  /// The bombs in it are its children.
  Sprite* getBucket() const { return bucket_; }
  bool isWaterfallBlocked() const { return waterfallBlocked_; }
  /// False once the last pile has been cleared.
  bool mayStartFires() const { return mayStartFires_; }
  /// How many piles have been asked for, the first at the start; one more than the piles cleared.
  int getPilesStarted() const { return pilesStarted_; }
  /// Seconds taken off the wait for the next fire.
  float getSpeedUp() const { return static_cast<float>(speedUpTenths_) / 10; }
  const LoopSound& getFlameSound() const { return flameSound_; }

 private:
  void eventGameEnded() override;
  void eventShowHint() override;

  void addWaterfall();
  /// The spray at the foot of a fall flickers, with the two copies on it, until its actions are stopped.
  void runAnimSpruzzo(Sprite& spray);
  void startFire();
  /// The water runs again, and the next pile comes in a while; after the last, no fire starts.
  void nextStep();
  void startCascata();
  /// A boulder has landed: the water stops below it.
  void stopCascata();
  void startMasso();
  void fillSecchio();
  /// The hand takes a bomb from the bucket, which refills while the water runs.
  void loadGavettone();
  void throwBomb(Vec2 at);
  void releaseBoulder();

  float sfondoScale() const { return getSfondo()->getScale(); }
  /// A point of the background on the page.
  Vec2 onPage(Vec2 point) const { return convertToNodeSpace(toScreen(point)); }

  RefPtr<Sprite> handBomb_;
  RefPtr<Sprite> bottomFall_;
  RefPtr<Sprite> bottomSpray_;
  RefPtr<Sprite> bucket_;
  std::vector<RefPtr<Sprite>> fires_;
  std::vector<RefPtr<Sprite>> boulders_;
  Carried<Sprite> dragged_;
  std::array<Vec2, kBouldersInAPile> homes_{};
  /// The spots where no fire has started since the pool was last refilled.
  std::vector<Vec2> freeSpots_;
  float speedTimer_ = 0;
  int speedUpTenths_ = 0;
  bool waterfallBlocked_ = false;
  bool mayStartFires_ = true;
  int pilesStarted_ = 0;
  bool crackling_ = false;
  LoopSound flameSound_;
};

}  // namespace fennimo
