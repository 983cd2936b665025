#pragma once

#include <functional>
#include <optional>

#include "PLOVA/controls/PLOVA_ScrollViewLayer.h"
#include "pages/common/Palette.h"

namespace fennimo {

/// A column of colours on the bar at the right edge of the screen. It starts beyond that edge.
class SwatchStrip : public PLOVA_ScrollViewLayer {
 public:
  /// `barWidth` is in pixels. `onChosen` is called whenever a colour is chosen.
  SwatchStrip(const Palette& palette, float barWidth, std::function<void(Color)> onChosen);

  /// None before the first choice.
  std::optional<Color> getChosenColor() const { return chosen_; }
  /// Chooses the last colour, which is the one at the top.
  void chooseLast() { selectObject(static_cast<int>(getImages().size()) - 1); }

  /// Where the strip stands when it is in use.
  Vec2 restingPosition() const;
  bool isAway() const;
  bool isMoving() const { return getNumberOfRunningActions() > 0; }
  void slideAway();
  /// Slides in as `other` slides away, scrolled to the top and with the last colour chosen.
  void takeOverFrom(SwatchStrip& other);

 private:
  void choose(Item* swatch);

  std::function<void(Color)> onChosen_;
  std::optional<Color> chosen_;
  float barWidth_;
  float swatchScale_ = 1;
};

}  // namespace fennimo
