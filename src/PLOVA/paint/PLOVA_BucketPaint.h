#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "PLOVA/paint/Area.h"

namespace fennimo {

/// Tap-to-fill colouring of line art. A reference image of the picture's size holds one dot an area, in the
/// colour that the area ought to get. Fills never spread into the first row or the first column.
class PLOVA_BucketPaint {
 public:
  /// What a fill gives.
  static constexpr int kAccepted = 0;
  static constexpr int kRefused = -1;

  /// Finds the dots of `reference` that have a colour of `palette`.
  void setup(Image reference, std::span<const Color> palette);

  /// Floods the area of `picture` under `at`. Refused on an outline and outside the picture.
  int bucketPaint(Pixel at, Image& picture, Color color);
  /// The same, but refused unless `color` is that of the area's dot.
  int guidedBucketPaint(Pixel at, Image& picture, Color color);

  /// Works out `getPixelSquares`.
  void loadPixelSquare(const Image& picture);
  /// The middle of each dot's area, and the dot's colour.
  const std::map<Pixel, Color>& getPixelSquares() const { return pixelSquares_; }

  /// How many areas lack the colour of their dot.
  int getAreaCounter() const { return areaCounter_; }
  /// For a picture that is blank again.
  void resetAreaCounter() { areaCounter_ = static_cast<int>(dots_.size()); }
  /// How many fills ("colorazioni") there have been.
  int getColorazioniCounter() const { return colorazioniCounter_; }

  /// The colours that have dots, in the palette's order.
  const std::vector<Color>& getGuidedPalette() const { return guidedPalette_; }
  /// One pixel of each dot, by column and then by row.
  const std::vector<Pixel>& getDotsVector() const { return dots_; }
  Color colorOfDot(Pixel dot) const { return reference_.at(dot.x, dot.y); }

 private:
  /// An index into the guided palette, or one of these two.
  using Target = std::int16_t;
  static constexpr Target kNoTarget = -1;
  static constexpr Target kUnknown = -2;

  bool isPaintable(Pixel at, const Image& picture) const;
  Target targetOf(const Area& area) const;
  bool isTarget(Color color, Target target) const;
  Target& knownTarget(int x, int y) { return targets_[static_cast<std::size_t>(y) * reference_.width() + x]; }
  void paint(Pixel at, const Area& area, Target target, Image& picture, Color color);

  Image reference_;
  std::vector<Color> guidedPalette_;
  std::vector<Pixel> dots_;
  std::vector<Target> targets_;  ///< What guided taps have learnt about each pixel's area.
  std::map<Pixel, Color> pixelSquares_;
  int areaCounter_ = 0;
  int colorazioniCounter_ = 0;
};

}  // namespace fennimo
