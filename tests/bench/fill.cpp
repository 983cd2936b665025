// Times the fill of a whole 2048x1536 picture, which ought to take less than a frame. The only dot lies in a
// far corner, so that the whole reference has to be searched too.

#include "PLOVA/paint/PLOVA_BucketPaint.h"
#include "bench/Timing.h"

int main() {
  using namespace fennimo;
  constexpr Color kColors[] = {{250, 40, 40}, {40, 40, 250}};
  constexpr double kFrameMs = 16;
  Image picture(2048, 1536, kWhite), reference(2048, 1536);
  reference.at(2040, 1532) = kColors[0];

  PLOVA_BucketPaint bucket;
  std::vector<double> guided, free;
  for (int round = 0; round < 40; ++round) {
    bucket.setup(reference, kColors);
    guided.push_back(milliseconds([&] { bucket.guidedBucketPaint({1, 1}, picture, kColors[0]); }));
    if (picture.at(2047, 1535) != kColors[0]) return 1;
    free.push_back(milliseconds([&] { bucket.bucketPaint({1, 1}, picture, kColors[1]); }));
  }
  fmt::print("median fill of 2048x1536: guided {:.1f} ms, free {:.1f} ms\n", median(guided), median(free));
  return std::max(median(guided), median(free)) > kFrameMs;
}
