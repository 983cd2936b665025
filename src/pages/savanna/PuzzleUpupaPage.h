#pragma once

#include <cstdint>
#include <vector>

#include "pages/common/WithReorderRow.h"
#include "templates/CounterPage.h"
#include "templates/WithMascot.h"

namespace fennimo {

/// The hoopoe's ("upupa") strip puzzle. A picture cut into upright strips stands shuffled in its frame; the
/// child slides the strips sideways until the picture is whole, and the hoopoe flies along the trail that
/// the picture hides to its egg. Each round gives the number of strips.
class PuzzleUpupaPage : public WithReorderRow<WithMascot<CounterPage>> {
 public:
  static constexpr int kFewestStrips = 3;
  static constexpr int kMostStrips = 6;
  static constexpr int kFrameTag = 8755;

  /// The picture cut into `strips`, 3 to 6: one of two for four or more, the second when `draw` is odd.
  static int pictureFor(int strips, std::uint32_t draw);

  bool init() override;
  void update(float seconds) override;

  /// False from the moment the picture is whole until the next round has mixed it.
  bool acceptsTouches() const { return rowTakesTouches_; }
  /// The hoopoe's way to its egg, in window pixels; empty when the picture hides none.
  const std::vector<Vec2>& getRoute() const { return route_; }
  Sprite* getEgg() const { return egg_; }

 protected:
  bool nextStep() override;
  /// The picture is whole: the hoopoe flies to its egg.
  void eventRowSolved() override;

 private:
  void cutPicture(int picture, int strips);
  /// Reads the route from the picture's dots, ordered by their red.
  void mapPoints(int picture);
  void endPercorso();

  RefPtr<Sprite> frame_;
  RefPtr<Sprite> egg_;
  std::vector<Vec2> route_;
  /// Where the hoopoe was when it last turned.
  float lastX_ = 0;
};

}  // namespace fennimo
