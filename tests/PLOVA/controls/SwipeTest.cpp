/*
 * Simulated finger strokes drive a swipe recognizer and a row of slots, and the checks look at the
 * slot that ends in the middle and at the callbacks that fired. make() builds the row and has its
 * callbacks append to heard, so one list shows taps and slot changes in order. It must run before
 * carousel is used. stroke() waits after the finger lifts, so centred() can be read straight after
 * it.
 */
#include "PLOVA/FrameworkTest.h"
#include "PLOVA/controls/PLOVA_SwipeScroll.h"
#include "PLOVA/controls/SwipeGestureRecognizer.h"

namespace fennimo {
namespace {

class Swipe : public FrameworkTest {
 protected:
  /// A carousel as big as the window, with four slots 1000 apart.
  void make(bool endless, bool autoMove = false) {
    PLOVA_SwipeScroll::Slots slots;
    for (int i = 0; i < 4; ++i) slots.push_back(create<PLOVA_TouchObject>(tile(800, 400)));
    carousel = page().addChild(create<PLOVA_SwipeScroll>(winSize(), 200, slots, endless, autoMove));
    carousel->setSelectorRelease(
        [this](Node* slot) { heard.push_back(fmt::format("tap {}", slot->getTag())); });
    carousel->setSelectorSlotChanged(
        [this](Node* slot) { heard.push_back(fmt::format("at {}", slot->getTag())); });
    step();
  }
  // The stroke is centred on kMiddle: {-70, 0} runs from 35 right of it to 35 left of it, in 12
  // steps for 0.2 seconds.
  void stroke(Vec2 by, float seconds = 0.2f) {
    drag(kMiddle - by / 2.f, kMiddle + by / 2.f, static_cast<int>(seconds * 60));
    wait(0.4f);
  }
  /// The id of the slot that stands in the middle, or -1.
  int centred() {
    for (const auto& slot : carousel->getSlots()) {
      if (distance(slot->getPosition(), kMiddle) < 0.1f) return slot->getTag();
    }
    return -1;
  }

  PLOVA_SwipeScroll* carousel = nullptr;
};

// The sixty pixels count along one axis: {50, 40} is 64 long but reports nothing. A diagonal
// counts as horizontal, and is not turned into a vertical swipe when the mask allows just up and
// down.
TEST_F(Swipe, IsAFastStrokeOfSixtyPixelsInAnAllowedDirection) {
  using enum SwipeGesture::Direction;
  const struct {
    Vec2 by;
    float seconds;
    int mask, reported;
  } cases[] = {{{-70, 0}, 0.2f, 15, kLeft},  {{-70, 0}, 0.4f, 15, 0},          {{50, 40}, 0.2f, 15, 0},
               {{70, 70}, 0.2f, 15, kRight}, {{70, 70}, 0.2f, kUp | kDown, 0}, {{0, 70}, 0.2f, 15, kUp},
               {{0, -70}, 0.2f, 15, kDown}};
  for (const auto& expected : cases) {
    int reported = 0;
    Node* recognizer = page().addChild(create<SwipeGestureRecognizer>(
        expected.mask, [&](const SwipeGesture& swipe) { reported = swipe.direction; }));
    stroke(expected.by, expected.seconds);
    EXPECT_EQ(reported, expected.reported) << &expected - cases;
    // The callback refers to this round's local result, so the recognizer must not outlive the
    // round.
    recognizer->removeFromParent();
  }
}

TEST_F(Swipe, GoesToTheNeighbourButNotPastAnEnd) {
  make(false);
  stroke({70, 0});
  EXPECT_EQ(centred(), 0);
  // The fourth stroke finds no neighbour after slot 3, so it adds nothing to heard.
  for (int i = 0; i < 4; ++i) stroke({-70, 0});
  EXPECT_EQ(centred(), 3);
  stroke({70, 0});
  EXPECT_THAT(heard, ElementsAre("at 1", "at 2", "at 3", "at 2"));
}

TEST_F(Swipe, ASlowStrokeIsATapOrADragThatEndsOnTheNearestSlot) {
  make(false);
  stroke({-120, 0}, 0.5f);
  EXPECT_THAT(takeHeard(), ElementsAre("tap 0"));
  // Slots are 1000 apart: 450 is less than half way and slides back without a report, while 550
  // goes on to slot 1.
  stroke({-450, 0}, 0.5f);
  EXPECT_EQ(centred(), 0);
  stroke({-550, 0}, 0.5f);
  EXPECT_EQ(centred(), 1);
  EXPECT_THAT(heard, ElementsAre("at 1"));
}

TEST_F(Swipe, AnEndlessRowWrapsRoundBothWays) {
  make(true);
  for (const int id : {3, 2, 1, 0, 3}) {
    stroke({70, 0});
    EXPECT_EQ(centred(), id);
    EXPECT_EQ(carousel->getCurrentSlotId(), id);
  }
  for (const int id : {0, 1, 2, 3, 0}) {
    stroke({-70, 0});
    EXPECT_EQ(centred(), id);
  }
  carousel->setCurrentSlot(2);
  // Ids outside 0 to 3 are ignored and leave slot 2 in place.
  for (const int unknown : {-1, 4}) carousel->setCurrentSlot(unknown);
  EXPECT_EQ(centred(), 2);
  wait(0.2f);
  EXPECT_EQ(heard.back(), "at 2");
}

TEST_F(Swipe, WorksAgainAfterATouchThatWasCancelledOrOutlivedADisabling) {
  make(false);
  press(kMiddle);
  cancel();
  press(kMiddle);
  carousel->setEnabled(false);
  release();
  stroke({-70, 0});
  EXPECT_EQ(centred(), 0);
  carousel->setEnabled(true);
  stroke({-70, 0});
  EXPECT_EQ(centred(), 1);
}

TEST_F(Swipe, AdvancesByItselfWhileNobodyTouchesIt) {
  make(false, true);
  wait(6.9f);
  EXPECT_EQ(centred(), 0);
  wait(1.3f);
  EXPECT_EQ(centred(), 1);
  // A finger held in the corner stops the row too, and the wait starts afresh on release: nothing
  // moves for 3.9 seconds, then slot 2 comes within the next 1.3.
  press(kCorner);
  wait(10);
  release();
  wait(3.9f);
  EXPECT_EQ(centred(), 1);
  wait(1.3f);
  EXPECT_EQ(centred(), 2);
  wait(8);
  // Moving by itself, the row goes from the last slot back to the first even though it is not
  // endless.
  EXPECT_THAT(heard, ElementsAre("at 1", "at 2", "at 3", "at 0"));
}

TEST_F(Swipe, CanCancelTheTouchOfWhatLiesBehind) {
  auto* card = put(create<PLOVA_TouchObject>(tile(400, 400)));
  card->setSelectorRelease(note("released"));
  card->setSelectorCancelled(note("cancelled"));
  page()
      .addChild(create<SwipeGestureRecognizer>(SwipeGesture::kLeft,
                                               [this](const SwipeGesture&) { heard.push_back("swipe"); }))
      ->setCancelsTouchesInView(true);
  // The left stroke is recognized, so the card loses its touch. The right one is not in the mask,
  // and the card gets a normal release.
  stroke({-70, 0});
  stroke({70, 0});
  EXPECT_THAT(heard, ElementsAre("swipe", "cancelled", "released"));
}

}  // namespace
}  // namespace fennimo
