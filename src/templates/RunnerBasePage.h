#pragma once

#include <array>

#include "core/data/modelPackConfigRunner.h"
#include "templates/ActivityPage.h"

namespace fennimo {

/// The runner template. The first tap sets the scenery scrolling past a character ("personaggio"), and every
/// tap makes it jump to the other of two lanes, after coins and away from obstacles. The run cannot be lost.
class RunnerBasePage : public ActivityPage {
 public:
  static constexpr int kCoinTag = 8845;
  static constexpr int kObstacleTag = 6876;
  static constexpr int kFinishTag = 5586;

  /// Builds the track from the world's data. A page then adds its character with `addPersonaggio`.
  bool init() override;
  void update(float seconds) override;
  bool onTouchBegan(const Touch& touch) override;
  void onEnterBackground() override;
  void onEnterForeground() override;

  /// Scrolls the rest of the track, and ends the game there.
  void startRunPersonaggio();
  void stopRunPersonaggio();
  /// Whether the track is scrolling.
  bool isPersonaggioRunning() const { return worldLayer_->hasAction(kRunTag); }

  Node* getPersonaggio() const { return personaggio_; }
  /// Holds the coins and the obstacles. An obstacle's first child, if any, is its hit picture, transparent.
  Node* getFrontLayer() const { return frontLayer_; }
  /// Holds the scenery.
  Node* getWorldLayer() const { return worldLayer_; }

 protected:
  virtual void onFirstTapEvent() {}
  /// The character has begun a jump.
  virtual void onTapEvent() {}
  /// The run starts, or goes on after a stop.
  virtual void onStartRunPersonaggioEvent() {}
  // These two are called on every frame of a contact, until the page hides the thing or moves it away.
  virtual void onCoinBeginContactEvent(Node* /*coin*/) {}
  virtual void onObstacleBeginContactEvent(Node* /*obstacle*/) {}
  void eventGameEnded() override;

  /// Puts the running character on the first lane.
  void addPersonaggio(Node* personaggio);

  const modelPackConfigRunner config_;

 private:
  static constexpr int kRunTag = 7455;

  Node* addLayer(int z);
  void addPanels();
  void addCoinsAndObstacles();
  Sprite* addThing(const std::string& file, Vec2 position, float heightPercent, int tag);
  void addObstacle(Vec2 position);
  void addFinish();

  void jump();
  void recyclePanels();
  void reportContacts();

  RefPtr<Node> personaggio_;
  RefPtr<Node> worldLayer_;
  RefPtr<Node> frontLayer_;
  std::array<RefPtr<Sprite>, 2> panels_;  ///< The two backgrounds, the left one first.
  float panelScale_ = 1;
  bool firstTapPending_ = true;
  bool stoppedForBackground_ = false;
};

}  // namespace fennimo
