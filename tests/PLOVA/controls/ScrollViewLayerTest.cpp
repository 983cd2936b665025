/*
 * Fills a scrolling strip with numbered items and checks its layout, and then how a touch is told
 * apart as a tap, a scroll or a hold. Each item's tag is its index, and the release selector
 * writes that tag to `heard`, so the words there name the items reported. In the default row item
 * `i` has its middle at x = 135 + 110 * `i` until the strip scrolls.
 */
#include "PLOVA/FrameworkTest.h"
#include "PLOVA/controls/PLOVA_Button.h"
#include "PLOVA/controls/PLOVA_KidsControlPopUp.h"
#include "PLOVA/controls/PLOVA_ScrollViewLayer.h"

namespace fennimo {
namespace {

/// By default a row of 1000 x 100 at (0, 300), whose items are 70 wide and 110 apart.
class ScrollStrip : public FrameworkTest {
 protected:
  void make(Size size = {1000, 100}, ScrollDirection direction = ScrollDirection::Horizontal) {
    strip = page().addChild(create<PLOVA_ScrollViewLayer>(size, direction));
    strip->setPosition(0, 300);
    strip->setSelectorRelease([this](Node* tapped) { heard.push_back(std::to_string(tapped->getTag())); });
  }
  PLOVA_ScrollViewLayer::Items items(int count, int width = 50, int height = 50) {
    PLOVA_ScrollViewLayer::Items list;
    for (int i = 0; i < count; ++i) {
      list.push_back(create<PLOVA_ScrollTouchObject>(tile(width, height)));
      list.back()->setTag(i);
    }
    return list;
  }
  void makeRow() {
    make();
    strip->loadObjects(items(20));
  }
  // In the window and as scrolled at the moment, so a point needed after a scroll has to be kept
  // or asked for again.
  Vec2 spot(int index) { return strip->getImages().at(index)->getWorldBoundingBox().middle(); }
  void expectBox(int index, Vec2 middle, float width) {
    EXPECT_LT(distance(spot(index), middle), 0.01f) << spot(index).x << ", " << spot(index).y;
    EXPECT_NEAR(strip->getImages()[index]->getBoundingBox().size.width, width, 0.01f);
  }

  // Null until `make` has added the strip to the page.
  PLOVA_ScrollViewLayer* strip = nullptr;
};

TEST_F(ScrollStrip, LaysARowOutFromTheLeftByAllThatItsItemsShow) {
  make();
  auto list = items(3);
  // The child reaches from 50 to 100, so the item shows 100 by 50 though its own box stays 50
  // wide.
  list[1]->addChild(create<Sprite>(tile(50, 50)))->setPosition(75, 25);
  // The null entry is passed over and takes neither a place nor an index.
  list.insert(list.begin(), nullptr);
  strip->loadObjects(list);
  expectBox(0, {135, 350}, 70);
  expectBox(1, {245, 350}, 70);
  // At 1.4 times its size the wide item covers 210 to 350. A gap of 40 puts the next at 390 to
  // 460, middle 425, and a margin of 100 makes the scroll width 560.
  expectBox(2, {425, 350}, 70);
  EXPECT_NEAR(strip->getScrollSize().width, 560, 0.01f);

  // Loading the same items again must neither scale them twice nor add to the row.
  strip->loadObjects(list);
  expectBox(1, {245, 350}, 70);
  strip->loadObjects({});
  EXPECT_THAT(findAll<PLOVA_ScrollTouchObject>(page()), IsEmpty());
}

TEST_F(ScrollStrip, LaysAColumnOutFromTheBottomAndShowsItsTop) {
  make({100, 400}, ScrollDirection::Vertical);
  strip->setPercBordo(0.5f);
  strip->setDistanza(10);
  strip->loadObjects(items(10, 20, 40));
  // The item of 20 by 40 grows to 50 by 100 and lies between 560 and 660, 40 below the strip's top
  // at 700. The next one down ends 10 lower, at 550.
  expectBox(9, {50, 610}, 50);
  expectBox(8, {50, 500}, 50);

  strip->setNumeroOggetti(5);
  strip->loadObjects(items(10, 20, 40));
  // Five items to a height of 400 leave 80 each, so the item is 40 wide and its middle is at 660 -
  // 40 = 620.
  expectBox(9, {50, 620}, 40);
  strip->setPercObjMaxHeight(0.6f);
  strip->loadObjects(items(10, 20, 40));
  expectBox(9, {50, 630}, 30);
}

TEST_F(ScrollStrip, TellsATapFromAScroll) {
  makeRow();
  drag(spot(2), spot(2) - Vec2{18, 0});
  EXPECT_THAT(takeHeard(), ElementsAre("2"));

  const Vec2 from = spot(4);
  drag(from, from - Vec2{220, 0});
  // The strip may trail the finger's 220 by up to 20.
  EXPECT_LT(spot(4).x, from.x - 200);
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(ScrollStrip, IgnoresItemsOutOfViewASecondFingerAndALongPressThatDrifted) {
  makeRow();
  // Item 9 has its middle at x = 1125, inside the window but beyond the strip's 1000.
  tap(spot(9));

  press(spot(0), 0);
  press(spot(1), 1);
  release(1);
  release(0);
  EXPECT_THAT(takeHeard(), ElementsAre("0"));

  // Both ends lie on the item, which reaches 35 above and below its middle, so it is the drift
  // that spoils the press and not leaving the item.
  press(spot(3) - Vec2{0, 30});
  slide(spot(3) + Vec2{0, 30});
  wait(1.4f);
  release();
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(ScrollStrip, CanGiveUpATouchThatMovesAcrossIt) {
  makeRow();
  strip->setStopScrollWhenDifferentDirection(true);
  // The pass that must not scroll comes first, because the offset left by a scroll would still be
  // below 0 in the next one.
  for (const auto& [firstMove, scrolls] : {std::pair{Vec2{0, 10}, false}, {Vec2{-10, 10}, true}}) {
    press(spot(5));
    move(spot(5) + firstMove);
    slide({400, 350});
    release();
    EXPECT_EQ(strip->getContentOffset().x < 0, scrolls);
  }
}

TEST_F(ScrollStrip, TicksOnceAnItemPitch) {
  makeRow();
  strip->setEnableSound(true);
  // Below the items, which begin at y = 315. The finger goes 360 to the left, and 360 / 110 gives
  // three whole pitches.
  press({900, 305});
  slide({540, 305}, 36);
  EXPECT_THAT(sounds.played(), ElementsAre("pong.mp3", "pong.mp3", "pong.mp3"));
}

TEST_F(ScrollStrip, SelectsByIndexWithoutThePressLook) {
  makeRow();
  const auto item = strip->getImages()[3];
  item->setPressEffectEnabled(true);
  // With 20 items the indices run from 0 to 19, so -1 and 20 are ignored.
  for (const int index : {-1, 3, 20}) strip->selectObject(index);
  EXPECT_THAT(heard, ElementsAre("3"));
  EXPECT_EQ(item->getNumberOfRunningActions(), 0);

  press(spot(3));
  wait(0.2f);
  EXPECT_EQ(item->getColor(), Color(155, 155, 155));
  release();
  wait(0.2f);
  EXPECT_EQ(item->getColor(), kWhite);
}

TEST_F(ScrollStrip, AGatedItemIsReportedOnlyAfterTheGateAndScrollsWithoutIt) {
  make();
  const auto list = items(20);
  list[4]->setKidsControlEnabled(true);
  strip->loadObjects(list);
  drag(spot(4), spot(4) - Vec2{100, 0}, 60);
  wait(2);
  // The drag began on the gated item but scrolled the strip, so no gate appears even after the
  // wait.
  ASSERT_FALSE(find<PLOVA_KidsControlPopUp>());

  tap(spot(4));
  wait(1.1f);
  auto* gate = find<PLOVA_KidsControlPopUp>();
  ASSERT_TRUE(gate);
  EXPECT_THAT(heard, IsEmpty());
  tap(*findAll<PLOVA_Button>(*gate).at(gate->getAnswer() - 1));
  EXPECT_THAT(heard, ElementsAre("4"));
}

TEST_F(ScrollStrip, AHeldItemIsReportedAndPinsTheStrip) {
  makeRow();
  strip->setSelectorPress(note("pressed"));
  strip->setSelectorHold(note("held"));
  press(spot(5));
  wait(1.4f);
  // Once the hold is reported the strip stays put, and the release does not count as a tap either.
  slide({300, 350});
  release();
  EXPECT_THAT(heard, ElementsAre("pressed", "held"));
  EXPECT_EQ(strip->getContentOffset().x, 0);
}

TEST_F(ScrollStrip, OneThatScrollsBothWaysLeavesItsItemsWhereTheyAre) {
  make({400, 400}, ScrollDirection::Both);
  const auto list = items(1);
  list[0]->setPosition(100, 200);
  strip->loadObjects(list);
  // The item keeps its place of (100, 200) in the strip, which lies at (0, 300), and its width of
  // 50 is not fitted to the strip.
  expectBox(0, {100, 500}, 50);
  tap(spot(0));
  EXPECT_THAT(heard, ElementsAre("0"));
}

}  // namespace
}  // namespace fennimo
