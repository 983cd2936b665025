/*
 * Runs the pacer against a simulated clock: on displays from 24 Hz up, ten seconds must give about
 * 600 steps, and a long hold-up just one.
 */
#include "engine/FramePacer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(FramePacer, StepsSixtyTimesASecondOnAnyDisplay) {
  for (const double hertz : {24., 30., 50., 59.94, 60., 75., 144., 1e6}) {
    FramePacer pacer;
    int steps = 0;
    int frames = 0;
    for (double now = 1000; now < 1010; ++frames) {
      now += pacer.secondsToWait(now);
      steps += pacer.takeSteps(now);
      now = std::ceil((now + 0.002) * hertz) / hertz;  // Drawing, then the wait for the display.
    }
    EXPECT_NEAR(steps, 600, 2) << hertz;
    // From 60 Hz up each drawn frame carries exactly one step; slower displays need several at
    // times.
    if (hertz >= 60) {
      EXPECT_EQ(steps, frames) << "a step was not shown at " << hertz;
    }
  }
}

TEST(FramePacer, DoesNotRushAfterAHoldUp) {
  FramePacer pacer;
  pacer.takeSteps(10);
  EXPECT_EQ(pacer.takeSteps(500), 1);
  EXPECT_NEAR(pacer.secondsToWait(500), 1. / 60, 1e-6);
}

}  // namespace
}  // namespace engine
