// Times a tap on the sky of a colouring page at 1280x720, from the touch to the finished frame that shows the
// colour. That ought to take less than two frames.

#include "bench/Timing.h"
#include "engine/base/Clock.h"
#include "engine/render/Renderer.h"
#include "pages/paint/BucketPage.h"
#include "support/Game.h"
#include "support/Screenshot.h"

int main() {
  using namespace fennimo;
  constexpr Vec2 kSky{450, 640};
  Game game;
  auto& page = game.open<BucketPage>("PuzzleColors", 37);
  game.wait(2);

  std::vector<double> taps, frames;
  for (int round = 0; round < 40; ++round) {
    page.getStrip().selectObject(round % 2);
    frames.push_back(milliseconds([] { drawFrame(); }));
    taps.push_back(milliseconds([&] {
      game.press(kSky);
      drawFrame();
    }));
    if (colorAt(Renderer::instance().readFrame(), kSky) != page.getCurrentColor()) return 1;
    game.release();
  }
  fmt::print("median: {:.1f} ms from tap to colour; a frame without a tap takes {:.1f} ms\n", median(taps),
             median(frames));
  return median(taps) > 2000 * kFrameSeconds;
}
