#pragma once

#include <string>
#include <vector>

#include "core/data/modelPackConfigLinee.h"
#include "core/effects/PulsingArrow.h"
#include "templates/ActivityPage.h"
#include "templates/Markers.h"

namespace engine {
class Image;
}

namespace fennimo {

/// What the two tracing ("linee") templates share. Each round shows a path ("percorso") that has not been
/// played yet. Its points are hidden in marker pictures, and form one or more chains ("tratti") that the
/// child follows with one finger. All points are in the page's space.
///
/// A page calls `nextStep` from its `init`, and again some time after each `eventLevelEnded`.
class LineePage : public ActivityPage {
 public:
  using Chain = std::vector<Vec2>;

  bool init() override;

  /// How many rounds are still to come after this one. (`getNstep` counts upwards.)
  int getNStep() const { return static_cast<int>(config_.steps.size()) - nstep_; }
  int getIdCurrentPercorso() const { return idCurrentPercorso_; }
  /// The paths not played yet, in the file's order.
  const std::vector<configLineePercorso>& getPercorsiList() const { return config_.percorsi; }
  /// What is left to trace. Every chain has two points or more, and a new round has at least one chain.
  const std::vector<Chain>& getTratti() const { return tratti_; }
  /// Every point of the round's path in order, traced or not.
  const Chain& getRoute() const { return route_; }

  /// The pictures of the path, one for each marker picture. A new round has at least one.
  const std::vector<RefPtr<Sprite>>& getTrattImageList() const { return trattImages_; }
  Vec2 getTrattImagePosition() const { return trattImagePosition_; }
  /// The prize ("premio"). Never null.
  Sprite* getSprPremio() const { return premio_; }
  Sprite* getArrow() const { return arrow_.getSprite(); }
  /// The dot that pulses, or is about to. Never null.
  Sprite* getPoint() const { return point_; }

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

 protected:
  static constexpr Color kInk{100, 0, 150};

  /// Both are percent of the screen's height.
  LineePage(float tolerance, float lineWidth);

  /// Builds the next round that has a usable path, or ends the game and gives false.
  virtual bool nextStep();
  /// The round's path has been traced.
  virtual void eventLevelEnded() {}

  void loadSfondo() { ActivityPage::loadSfondo(config_.img); }

  // Settings for the rounds to come. They may be made before `init`.

  /// Where the middle of the path's pictures lies; at first the screen's middle.
  void setTrattImagePosition(Vec2 position) { trattImagePosition_ = position; }
  /// Plays the path of this id and not a random one. A round whose groups lack it is skipped.
  void setIdPercorso(int id) { idPercorso_ = id; }
  /// Whether the child's lines vanish when the path is done, as they do at first.
  void setClearPaintAtEnd(bool clear) { clearPaintAtEnd_ = clear; }

  // What each template does in its own way.

  /// The points that `markers` hides, laid over `trace`, in drawing order.
  virtual Chain mapPoints(const Image& markers, const Sprite& trace) const = 0;
  /// Readies a round whose chains, pictures and prize exist: adds its dots, at least two.
  virtual void beginPath() = 0;
  /// The finger that began on the first chain's first point has moved.
  virtual void followFinger(Vec2 finger) = 0;
  /// That finger is no longer followed.
  virtual void strokeEnded() = 0;

  // For the templates.

  /// Takes the round's chains, dots, pictures and prize away.
  void clearPath();
  /// Appends a hidden dot to `points_`.
  void addPoint(Vec2 position);
  void removeFirstPoint();
  void showPoint(Sprite& point);
  void hidePoint(Sprite& point);
  /// Lays the arrow on the first chain's first point, towards its second.
  void aimArrow();
  void showArrow();
  void hideArrow();
  /// Swaps the start's dot and the arrow for the dot to head for.
  void showTarget();
  /// Swaps that dot for the start's again, if there is anything left to trace.
  void showStart();
  /// Stops following the finger, as if it had lifted.
  void endStroke();

  /// How near to a point the finger must come, in pixels.
  const float reach_;
  float lineWidth_;  ///< Pixels.
  bool clearPaintAtEnd_ = true;
  std::vector<Chain> tratti_;
  std::vector<RefPtr<Sprite>> trattImages_;
  /// The first is where a stroke begins, the second where it heads.
  std::vector<RefPtr<Sprite>> points_;

 private:
  static constexpr int kNoTouch = -1;
  static constexpr int kAnyPercorso = -1;

  /// Builds one of the unplayed paths that `step` allows. False when none of them can be used.
  bool choosePath(const configLineeStep& step);
  bool loadPath(const configLineePercorso& path);

  modelPackConfigLinee config_;
  Chain route_;
  Vec2 trattImagePosition_ = getscreenMiddle();
  RefPtr<Sprite> premio_ = create<Sprite>();
  RefPtr<Sprite> point_ = create<Sprite>();
  PulsingArrow arrow_;
  float pointScale_ = 1;
  int idPercorso_ = kAnyPercorso;
  int idCurrentPercorso_ = 0;
  int touchId_ = kNoTouch;
};

}  // namespace fennimo
