/*
 * Drives pages through changes of scene and checks when each hears taps and the back key. After
 * runScene, page() gives whichever page is current, so a new sceneType marks the moment of the
 * switch. The curtain closes over the old page and opens on the new one, about a second each way,
 * and input normally stays off until it has gone. Popups, unknown scenes and pages that manage
 * their own input are tried as special cases.
 */
#include "PLOVA/FrameworkTest.h"
#include "PLOVA/host/PLOVA_NotifyResponse.h"
#include "support/Screenshot.h"

namespace fennimo {
namespace {

using PageLayer = FrameworkTest;
using enum PLOVA_PageLayer::TransitionTypes;

TEST_F(PageLayer, TheCurtainHidesTheChangeAndHoldsBackInput) {
  page().runScene(7);
  EXPECT_THAT(sounds.played(), ElementsAre("transition.mp3"));
  EXPECT_FALSE(pageHearsTap());
  EXPECT_FALSE(pageHearsBack());
  wait(0.9f);
  EXPECT_EQ(page().sceneType, 1);

  // The wait ends at the switch itself, while the curtain is shut. The screenshot has to follow at
  // once, before the curtain opens.
  ASSERT_TRUE(waitUntil([&] { return page().sceneType == 7; }, 0.2f));
  const Image covered = screenshot();
  for (const Vec2& corner : {Vec2{0, 0}, {1279, 0}, {0, 719}, {1279, 719}})
    EXPECT_GT(colorAt(covered, corner).r, 100);
  wait(0.9f);
  EXPECT_FALSE(pageHearsTap());
  EXPECT_FALSE(pageHearsBack());
  wait(0.2f);
  EXPECT_TRUE(pageHearsTap());
  EXPECT_TRUE(pageHearsBack());
  EXPECT_THAT(page().getChildren(), IsEmpty());
}

TEST_F(PageLayer, OtherWaysOutOpenNoCurtainAndTakeTheirOwnTime) {
  // The first case turns off the curtain on the next page, which leaves only the closing half,
  // 1.01 seconds. The others leave it on and must still show none.
  const struct {
    PLOVA_PageLayer::TransitionTypes type;
    bool curtainOnNextPage;
    float seconds;
  } cases[] = {{Curtain, false, 1.01f},  {FlipAngular, true, 0.5f},
               {RotoZoom, true, 0.5f},   {SlideInLeft, true, 1.5f},
               {SlideInTop, true, 1.5f}, {PLOVA_PageLayer::TransitionTypes{42}, true, 0.1f}};
  // Each case gets a new number, from 21 to 26, as a repeated one could not show that the page had
  // changed.
  int sceneType = 20;
  for (const auto& way : cases) {
    SCOPED_TRACE(static_cast<int>(way.type));
    const double start = seconds();
    page().runScene(++sceneType, way.curtainOnNextPage, way.type);
    ASSERT_TRUE(waitUntil([&] { return page().sceneType == sceneType && page().isKeyboardEnabled(); }));
    EXPECT_NEAR(seconds() - start, way.seconds, 0.05);
    EXPECT_THAT(page().getChildren(), IsEmpty());
    EXPECT_TRUE(pageHearsTap());
  }
}

TEST_F(PageLayer, BackLeadsToTheMenuOrTheHub) {
  // The qualified name runs the version in PLOVA_PageLayer, even if the page's own class overrides
  // it.
  page().PLOVA_PageLayer::onBtnBackClick();
  wait(2.2f);
  EXPECT_EQ(page().sceneType, kMenuScene);
  page().onBtnBackSubscriptionClick();
  wait(2.2f);
  EXPECT_EQ(page().sceneType, 0);
}

TEST_F(PageLayer, APopupOpenedOnEnteringKeepsTheBackKey) {
  // The message box leaves after two seconds, the pause panel with the first back key.
  for (const bool panel : {false, true}) {
    for (const bool curtain : {true, false}) {
      SCOPED_TRACE(fmt::format("panel {}, curtain {}", panel, curtain));
      const auto next = create<BarePage>(2);
      next->setEnablePageLayerAnimationOnEnter(curtain);
      // The popup is there before the page enters, so entering must not take the back key from it.
      // The first key, at 1.5 seconds, comes before the box runs out; by 2.5 the box has left by
      // itself and the panel through that key.
      panel ? next->showPausePanel() : next->showMessageBox("Hello", 2);
      show(next);
      wait(1.5f);
      EXPECT_FALSE(pageHearsBack());
      wait(1);
      EXPECT_TRUE(pageHearsBack());
    }
  }
}

TEST_F(PageLayer, LeavingWhileACurtainMovesGoesToTheLastGoalWithInputOff) {
  show(create<BarePage>(2));
  wait(0.5f);
  page().runScene(3);
  wait(0.7f);  // The opening would have ended by now.
  EXPECT_FALSE(pageHearsTap());
  // The new goal replaces scene 3 while the curtain is still closing. The change goes on rather
  // than starting again: 0.7 + 1.5 = 2.2 seconds after the first call it is complete, with a
  // single sound.
  page().runScene(4);
  wait(1.5f);
  EXPECT_EQ(page().sceneType, 4);
  EXPECT_EQ(sounds.count("transition"), 1);
  EXPECT_TRUE(pageHearsTap());
}

TEST_F(PageLayer, StaysUsableWhenThereIsNoSuchScene) {
  for (const auto type : {Curtain, RotoZoom}) {
    page().runScene(kUnknownScene, true, type);
    wait(2.2f);
    EXPECT_TRUE(pageHearsTap());
    EXPECT_TRUE(pageHearsBack());
  }
}

TEST_F(PageLayer, HearsOfTheBackgroundOnlyWhileItLives) {
  struct Watcher : BarePage {
    explicit Watcher(std::vector<std::string>& log) : BarePage(2), heard(log) {}
    void onEnterBackground() override { heard.push_back("away"); }
    void onEnterForeground() override { heard.push_back("back"); }
    std::vector<std::string>& heard;
  };
  // The watcher writes into the fixture's heard, which outlives it. Once openPage has replaced the
  // watcher, the last "away" must not arrive.
  show(create<Watcher>(heard));
  postNotification(kNotifyEnterBackground);
  postNotification(kNotifyEnterForeground);
  openPage();
  postNotification(kNotifyEnterBackground);
  EXPECT_THAT(heard, ElementsAre("away", "back"));
}

TEST_F(PageLayer, OneThatManagesItsInputIsLeftDeafOnEntering) {
  for (const bool curtain : {true, false}) {
    const auto next = create<BarePage>(2);
    next->setEnablePageLayerAnimationOnEnter(curtain);
    next->setManuallyManageKeyBackAndDispatcher(true);
    show(next);
    wait(1.2f);
    // No curtain is left by now, so it is the page's own setting that keeps it deaf.
    EXPECT_THAT(page().getChildren(), IsEmpty());
    EXPECT_FALSE(pageHearsTap());
    EXPECT_FALSE(page().isKeyboardEnabled());
  }
}

TEST_F(PageLayer, AMultiTouchLayerHearsEveryFingerAndSwallowsNone) {
  struct Pad : PLOVA_Layer {
    void onTouchesBegan(Touches touches) override { log += fmt::format("B{}", touches[0].id); }
    void onTouchesMoved(Touches touches) override { log += fmt::format("M{}", touches[0].id); }
    void onTouchesEnded(Touches touches) override { log += fmt::format("E{}", touches[0].id); }
    void onTouchesCancelled(Touches touches) override { log += fmt::format("C{}", touches[0].id); }
    std::string log;
  };
  auto* pad = page().addChild(create<Pad>());
  pad->enableMultiTouches();
  pad->enableSingleTouch();  // Too late to count.
  press(kMiddle, 0);
  press(kCorner, 1);
  // This moves finger 0, and cancel later ends the same finger, since finger 1 has been released
  // by then. That gives M0, E1, C0 after the two presses.
  move(kCorner);
  release(1);
  cancel();
  EXPECT_EQ(pad->log, "B0B1M0E1C0");
  EXPECT_EQ(page().touches, 2);
}

}  // namespace
}  // namespace fennimo
