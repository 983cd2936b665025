/*
 * Taps, holds and drags are played on touch objects, and the tests compare the callbacks that
 * result, as well as whether the page behind heard the touch. make() wires the four callbacks to
 * the shared log, and takeHeard() empties that log, so each check sees what happened since the one
 * before. Later tests cover transparency, message boxes, leaving the dispatcher, priorities and
 * shadows.
 */
#include "PLOVA/FrameworkTest.h"
#include "PLOVA/controls/PLOVA_TouchObjectShadow.h"

namespace fennimo {
namespace {

class TouchObject : public FrameworkTest {
 protected:
  static constexpr Vec2 kOutside{800, 360};

  RefPtr<PLOVA_TouchObject> make(const std::string& image) {
    const auto object = create<PLOVA_TouchObject>(image);
    object->setSelectorPressed(note("pressed"));
    object->setSelectorHold(note("held"));
    object->setSelectorRelease(note("released"));
    object->setSelectorCancelled(note("cancelled"));
    return object;
  }
  RefPtr<PLOVA_TouchObject> make() { return make(tile(100, 100)); }
};

TEST_F(TouchObject, ReportsWhatTheFingerDoes) {
  auto* object = put(make());
  tap(kMiddle);
  wait(2);
  EXPECT_THAT(takeHeard(), ElementsAre("pressed", "released"));

  // The hold is not yet reported after 1.2 seconds but is by 4.2, and a cancel after it is still
  // passed on.
  press(kMiddle);
  wait(1.2f);
  EXPECT_THAT(takeHeard(), ElementsAre("pressed"));
  wait(3);
  cancel();
  EXPECT_THAT(takeHeard(), ElementsAre("held", "cancelled"));

  press(kMiddle);
  move(kOutside);
  move(kMiddle);
  wait(2);
  release();
  EXPECT_THAT(takeHeard(), ElementsAre("pressed", "released")) << "leaving ends the hold, not the tap";

  // Lifting the finger outside reports neither a release nor a cancel, unless the inside check is
  // switched off.
  drag(kMiddle, kOutside);
  EXPECT_THAT(takeHeard(), ElementsAre("pressed"));
  object->setDisableCheckTouchInside(true);
  drag(kMiddle, kOutside);
  EXPECT_THAT(takeHeard(), ElementsAre("pressed", "released"));
}

TEST_F(TouchObject, FollowsOneFinger) {
  put(make());
  press(kMiddle, 0);
  // The second finger is ignored while the first is down: its press and its release both go
  // unreported.
  press(kMiddle, 1);
  release(1);
  EXPECT_THAT(takeHeard(), ElementsAre("pressed"));
  release(0);
  EXPECT_THAT(takeHeard(), ElementsAre("released"));
}

// A hidden object lets everything through, whatever its other settings. A disabled one reports
// nothing but still blocks the page if it swallows touches. The 2 stands for one press and one
// release.
TEST_F(TouchObject, DecidesWhatReachesThePageBehind) {
  const struct {
    bool visible, enabled, swallows, reports, reachesPage;
  } cases[] = {{true, true, true, true, false},
               {true, true, false, true, true},
               {true, false, true, false, false},
               {true, false, false, false, true},
               {false, true, true, false, true}};
  for (const auto& state : cases) {
    SCOPED_TRACE(&state - cases);
    const auto object = make();
    object->setVisible(state.visible);
    object->setEnabled(state.enabled);
    object->setNotPassThrough(state.swallows);
    put(object);
    EXPECT_EQ(pageHearsTap(kMiddle), state.reachesPage);
    EXPECT_EQ(takeHeard().size(), state.reports ? 2u : 0u);
    object->removeFromParent();
  }
}

TEST_F(TouchObject, EmptyPixelsCanLetTouchesThroughHoweverItIsTurned) {
  Image image(100, 100);
  // Each row has 100 pixels, so this fills the first 50 of the upper 50 rows.
  for (int y = 0; y < 50; ++y) std::ranges::fill(image.pixels().subspan(y * 100, 50), kWhite);
  image.save(fixtures() + "top_left.png");
  auto* object = put(make("top_left.png"));
  object->setDiscardTouchOnAlphaChannel(true);
  // At twice its size the object reaches 100 from its centre, so an offset of 70 each way falls
  // well inside one quarter.
  object->setScale(2);
  object->setRotation(90);  // Its only opaque quarter is now at the top right.
  EXPECT_FALSE(pageHearsTap(kMiddle + Vec2{70, 70}));
  EXPECT_TRUE(pageHearsTap(kMiddle + Vec2{-70, 70}));
  EXPECT_TRUE(object->getIsLastTouchOnAlphaChannel());

  // The object's own bottom left is at the top left after the turn, which is where the next tap
  // lands. An opaque child there makes the object take the touch.
  object->addChild(create<Sprite>(tile(100, 100)));  // Covers the quarter at its own bottom left.
  EXPECT_FALSE(pageHearsTap(kMiddle + Vec2{-70, 70}));
}

TEST_F(TouchObject, AMessageBoxVoidsThePressInProgress) {
  put(make());
  press(kMiddle);
  page().showMessageBox("Hello", 1);
  release();
  // The interrupted press ends without a release or a cancel, and the object must still accept a
  // new press afterwards.
  EXPECT_THAT(takeHeard(), ElementsAre("pressed"));
  wait(1.5f);
  tap(kMiddle);
  EXPECT_THAT(takeHeard(), ElementsAre("pressed", "released"));
}

TEST_F(TouchObject, ComesBackToDispatchAfterLeavingItUnderAFinger) {
  auto* object = put(make());
  press(kMiddle);
  // The object stays on the page but no longer takes touches, so the tap below reaches the page.
  // The press in progress is dropped without a report.
  object->removeFromDispatcher();
  release();
  EXPECT_TRUE(pageHearsTap(kMiddle));
  EXPECT_THAT(takeHeard(), ElementsAre("pressed"));
  object->addToDispatcher();
  tap(kMiddle);
  EXPECT_THAT(takeHeard(), ElementsAre("pressed", "released"));
}

TEST_F(TouchObject, APriorityPutsItAheadOfWhatCoversIt) {
  const auto object = make();
  object->setPriorityTouch(-1);
  put(object);
  put(create<PLOVA_TouchObject>(tile(200, 200)));
  tap(kMiddle);
  EXPECT_THAT(takeHeard(), ElementsAre("pressed", "released"));
  // Back at 0, the larger object put later covers this one again and takes the tap.
  object->updatePriorityTouch(0);
  tap(kMiddle);
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(TouchObject, CastsOneShadowBehindItself) {
  auto* object = put(create<PLOVA_TouchObjectShadow>(tile(100, 200)));
  object->hideShadow();
  object->showShadow();
  object->showShadow();
  wait(0.2f);
  // Showing the shadow twice must not add a second child. The checks after this one need the
  // shadow to exist.
  ASSERT_EQ(object->getChildren().size(), 1u);
  EXPECT_EQ(object->getShadow()->displayedTint(), Color(20, 20, 20, 60));
  EXPECT_EQ(object->getShadow()->getBoundingBox(), (Rect{{2, -4}, {100, 200}}));
  EXPECT_LT(object->getShadow()->getLocalZOrder(), 0);

  object->hideShadow();
  wait(0.2f);
  // Hiding fades the shadow down to an opacity of 1 and keeps the node, so it can be shown again.
  EXPECT_EQ(object->getShadow()->getOpacity(), 1);
}

}  // namespace
}  // namespace fennimo
