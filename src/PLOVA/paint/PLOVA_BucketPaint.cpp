/*
 * Fills outlined areas of a picture and checks the colours against dots in a reference image.
 * `setup` must come first, as `isPaintable` refuses a picture whose size differs from the
 * reference's. Both kinds of fill collect an area, ask `targetOf` which dot colour lies under it,
 * and leave the change to `paint`, which keeps `areaCounter_` in step. Guided taps also store the
 * answer for each pixel in `targets_`, so a later tap there can be judged without a search.
 */
#include "PLOVA/paint/PLOVA_BucketPaint.h"

#include <cmath>

namespace fennimo {
namespace {

/// The grid on which dots are looked for, and how far apart two must lie to count as two.
constexpr Pixel kSampleStep{10, 4};
constexpr int kDotDistance = 40;

/// The area under `at`, which is open. In the first row or column it is that pixel and what lies inward of
/// it.
Area areaAt(Pixel at, const Image& picture, auto isOpen) {
  if (at.x > 0 && at.y > 0) return findArea(picture, at, 1, isOpen);
  // The flood starts one step inward, from (1, 5) for a tap at (0, 5). At the corner (0, 0) it
  // finds nothing, and the area is the tapped pixel alone.
  Area area = findArea(picture, at.x > 0 ? Pixel{at.x, 1} : Pixel{1, at.y}, 1, isOpen);
  area.insert(area.begin(), {at.y, at.x, at.x + 1});
  return area;
}

Area outlinedAreaAt(Pixel at, const Image& picture) {
  return areaAt(at, picture, [](Color pixel) { return !isBorderColor(pixel); });
}

}  // namespace

void PLOVA_BucketPaint::setup(Image reference, std::span<const Color> palette) {
  *this = {};
  reference_ = std::move(reference);
  targets_.assign(reference_.pixels().size(), kUnknown);

  std::vector<bool> occurs(palette.size());
  for (int x = 0; x < reference_.width(); x += kSampleStep.x) {
    for (int y = 0; y < reference_.height(); y += kSampleStep.y) {
      const Color sample = reference_.at(x, y);
      if (sample.a < 255) continue;
      const auto entry = std::ranges::find_if(palette, [&](Color c) { return compareUsingColor(c, sample); });
      if (entry == palette.end()) continue;
      occurs[entry - palette.begin()] = true;
      // A sample less than 40 away from a known dot adds none: with a dot at (100, 40), the sample
      // (110, 44) is dropped, while (140, 40) is just far enough to count.
      const auto isNear = [&](Pixel dot) { return std::hypot(dot.x - x, dot.y - y) < kDotDistance; };
      if (std::none_of(dots_.rbegin(), dots_.rend(), isNear)) dots_.push_back({x, y});
    }
  }
  for (std::size_t i = 0; i < palette.size(); ++i) {
    if (occurs[i]) guidedPalette_.emplace_back(palette[i].r, palette[i].g, palette[i].b);
  }
  resetAreaCounter();
}

int PLOVA_BucketPaint::bucketPaint(Pixel at, Image& picture, Color color) {
  if (!isPaintable(at, picture)) return kRefused;
  if (compareUsingColor(picture.at(at.x, at.y), color)) return kAccepted;
  const Area area = areaAt(at, picture, [color](Color pixel) {
    return !isBorderColor(pixel) && !compareUsingColor(pixel, color);
  });
  ++colorazioniCounter_;
  paint(at, area, targetOf(area), picture, color);
  return kAccepted;
}

int PLOVA_BucketPaint::guidedBucketPaint(Pixel at, Image& picture, Color color) {
  if (!isPaintable(at, picture)) return kRefused;
  if (const Target known = knownTarget(at.x, at.y); known != kUnknown)
    return isTarget(color, known) ? bucketPaint(at, picture, color) : kRefused;
  if (compareUsingColor(picture.at(at.x, at.y), color)) return kAccepted;

  const Area area = outlinedAreaAt(at, picture);
  const Target target = targetOf(area);
  // `targets_` is stored row by row, so one fill from a run's first cell covers the run.
  for (const Run& run : area) std::fill_n(&knownTarget(run.left, run.y), run.right - run.left, target);
  ++colorazioniCounter_;
  if (!isTarget(color, target)) return kRefused;
  paint(at, area, target, picture, color);
  return kAccepted;
}

void PLOVA_BucketPaint::loadPixelSquare(const Image& picture) {
  pixelSquares_.clear();
  for (const Pixel dot : dots_) {
    const auto [first, last] =
        isPaintable(dot, picture) ? boundsOf(outlinedAreaAt(dot, picture)) : Bounds{dot, dot};
    // Columns 10 to 20 and rows 4 to 8 give (16, 6). Should two dots give the same place,
    // `emplace` keeps the first.
    pixelSquares_.emplace(Pixel{(first.x + last.x) / 2 + 1, (first.y + last.y) / 2}, colorOfDot(dot));
  }
}

bool PLOVA_BucketPaint::isPaintable(Pixel at, const Image& picture) const {
  return picture.size() == reference_.size() && picture.contains(at.x, at.y) &&
         !isBorderColor(picture.at(at.x, at.y));
}

PLOVA_BucketPaint::Target PLOVA_BucketPaint::targetOf(const Area& area) const {
  for (const Run& run : area) {
    for (const Color pixel : run.in(reference_)) {
      if (pixel.a < 255) continue;
      const auto entry = std::ranges::find(guidedPalette_, pixel);
      if (entry != guidedPalette_.end()) return static_cast<Target>(entry - guidedPalette_.begin());
    }
  }
  return kNoTarget;
}

bool PLOVA_BucketPaint::isTarget(Color color, Target target) const {
  // `kNoTarget` and `kUnknown` are negative and must not reach the index.
  return target >= 0 && compareUsingColor(color, guidedPalette_[target]);
}

void PLOVA_BucketPaint::paint(Pixel at, const Area& area, Target target, Image& picture, Color color) {
  // Has to read the old colour before the loop overwrites it. Wrong to right gives 0 - 1, one area
  // fewer to do; right to wrong gives 1 - 0, one more.
  areaCounter_ += isTarget(picture.at(at.x, at.y), target) - isTarget(color, target);
  for (const Run& run : area) {
    for (Color& pixel : run.in(picture)) pixel = {color.r, color.g, color.b, pixel.a};
  }
}

}  // namespace fennimo
