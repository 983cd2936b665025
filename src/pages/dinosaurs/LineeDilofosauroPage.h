#pragma once

#include <vector>

#include "core/data/modelPackConfigLava.h"
#include "pages/common/TracingFrame.h"
#include "templates/LineeRetteBasePage.h"

namespace fennimo {

/// The dilophosaurus ("difolosauro") crosses a lava field along the route that the child joins from dot to
/// dot, while the stones of that route slide in and bob in the lava.
class LineeDilofosauroPage : public TracingFrame<LineeRetteBasePage> {
 public:
  bool init() override;

  /// The round's stones, in the file's order.
  const std::vector<RefPtr<Sprite>>& getStones() const { return stones_; }
  /// Where the mascot waits at the start of the round, in the page's space.
  Vec2 getStartPoint() const { return startPoint_; }
  /// The mark of the route's start. Never null after `init`.
  Sprite* getMarker() const { return marker_; }

 private:
  bool nextStep() override;
  void eventLevelEnded() override;

  void placeStones();
  /// Slides the stones in from the nearer edge, two at a time.
  void bringStonesIn();
  /// One stone that is still bobs; then the next bob is 2 to 4 s away.
  void startRndAnimLava();
  /// The mascot has crossed.
  void endPercorso();

  modelPackConfigLava lava_;
  std::vector<RefPtr<Sprite>> stones_;
  std::vector<Vec2> walk_;
  Vec2 startPoint_;
  RefPtr<Sprite> marker_;
};

}  // namespace fennimo
