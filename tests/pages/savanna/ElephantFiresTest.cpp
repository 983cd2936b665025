// The elephant's fires: the finger that drags a boulder, the bucket that runs dry while the water is stopped,
// the hints after each landing, boulders that are not ready to take, and the end that waits for the last
// fire.

#include <gmock/gmock.h>

#include "pages/savanna/GamesElefantePage.h"
#include "support/Game.h"

namespace fennimo {
namespace {

using namespace testing;

constexpr int kKey = 11;

/// The middle of a sprite of the page, in the window.
Vec2 middleOf(const Node& node) { return node.getParent()->convertToWorldSpace(node.getPosition()); }

// The page pointer is null until open() has run, and the helpers below use it unchecked, so each
// test calls open() first.
class ElephantFires : public Test {
 protected:
  GamesElefantePage& open() {
    // Entering does not wait until touches are accepted; a test that needs this waits for input or
    // for the pile.
    game.enter("Savana", kKey);
    page = game.page<GamesElefantePage>();
    // ASSERT cannot be used in a function that returns a reference, and going on would dereference
    // null.
    if (!page) std::abort();
    page->getMascot()->setRandomIdleEnabled(false);
    return *page;
  }
  /// Waits until the whole pile has landed.
  void waitForThePile() {
    // The count has to be checked along with the state, because all_of is true for an empty list
    // and would also accept a pile that is still growing.
    ASSERT_TRUE(game.waitUntil([&] {
      const auto& boulders = page->getBoulders();
      return boulders.size() == GamesElefantePage::kBouldersInAPile &&
             std::ranges::all_of(boulders,
                                 [](const auto& boulder) { return ActivityPage::canBeTaken(*boulder); });
    }));
  }
  void dragTheTopAway() {
    // The last boulder in the list is the top one. A pull of 0.3 screen heights left and down
    // takes it off the pile for good, whereas the short slide in the hint test lets it go back.
    const Vec2 from = middleOf(*page->getBoulders().back());
    game.drag(from, from - Vec2(0.3f, 0.3f) * page->getScreenSize().height);
  }
  /// A point of the grass, clear of the boulders, the fires' places and the back button.
  Vec2 grass() const { return page->getScreenSize().at(0.2f, 0.55f); }

  Game game;
  GamesElefantePage* page = nullptr;
};

TEST_F(ElephantFires, ASecondFingerThrowsButDoesNotTakeTheDragOver) {
  open();
  waitForThePile();
  game.wait(0.2f);  // for the page to stop swelling with the quake
  // The references keep the boulders alive, so they can still be compared after one has left the
  // page's list.
  const RefPtr<Sprite> top = page->getBoulders().back();
  const RefPtr<Sprite> bottom = page->getBoulders().front();
  game.press(middleOf(*top), 0);
  ASSERT_EQ(page->getDraggedBoulder(), top.get());

  game.sounds.clear();
  game.press(middleOf(*bottom), 1);
  EXPECT_EQ(page->getDraggedBoulder(), top.get());
  EXPECT_EQ(game.sounds.count("squish_"), 1) << "the second finger's tap throws";
  game.move(grass(), 1);
  // Home 2 belongs to the third and last boulder of the pile, the one under the first finger.
  EXPECT_EQ(top->getPosition(), page->getBoulderHome(2)) << "only the finger that took it moves it";
  game.release(1);
  EXPECT_EQ(page->getDraggedBoulder(), top.get());

  game.move(grass(), 0);
  EXPECT_EQ(top->getPosition(), page->convertToNodeSpace(grass()));
  game.release(0);
  EXPECT_EQ(page->getDraggedBoulder(), nullptr);
  // Released far from its home, the boulder leaves the pile instead of returning.
  EXPECT_THAT(page->getBoulders(), SizeIs(2));
  EXPECT_THAT(page->getBoulders(), Not(Contains(top)));
}

TEST_F(ElephantFires, TheBucketStaysFullWhileTheWaterRunsAndEmptiesAfterFourThrowsWhenItStops) {
  open();
  ASSERT_TRUE(game.waitForInput());
  // Thrown while the water runs: 0.3 s later the hand is loaded and the bucket is back at three.
  game.tap(grass());
  game.wait(0.3f);
  EXPECT_TRUE(page->isBombReady());
  EXPECT_THAT(page->getBucket()->getChildren(), SizeIs(3));

  waitForThePile();
  game.sounds.clear();
  // The pile has stopped the water, so the supply is three in the bucket and one in the hand. Each
  // wait lets the hand reload: the bucket goes 2, 1, 0, and the fourth throw empties the hand.
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(page->isBombReady()) << "throw " << i + 1;
    game.tap(grass());
    game.wait(0.3f);
  }
  EXPECT_EQ(game.sounds.count("squish_"), 4);
  EXPECT_FALSE(page->isBombReady());
  EXPECT_THAT(page->getBucket()->getChildren(), IsEmpty());
  game.tap(grass());
  EXPECT_EQ(game.sounds.count("squish_"), 4) << "an empty hand throws nothing";

  // Removing the whole pile frees the water, which fills both bucket and hand again.
  for (int i = 0; i < GamesElefantePage::kBouldersInAPile; ++i) dragTheTopAway();
  game.wait(0.5f);
  EXPECT_FALSE(page->isWaterfallBlocked());
  EXPECT_TRUE(page->isBombReady());
  EXPECT_THAT(page->getBucket()->getChildren(), SizeIs(3));
}

TEST_F(ElephantFires, AHintComesSoonAfterEachLandingAndTakingAPulsingBoulderRestoresItsSize) {
  open();
  waitForThePile();
  const float scale = page->getSfondo()->getScale();
  game.sounds.clear();
  game.wait(2.8f);
  EXPECT_EQ(game.sounds.count("ding.mp3"), 0);
  game.wait(0.4f);
  EXPECT_EQ(game.sounds.count("ding.mp3"), 1) << "3 s after the last landing";

  Sprite& top = *page->getBoulders().back();
  ASSERT_TRUE(top.hasAction(ActivityPage::kHintTag));
  // The pulse must have changed the size by now, or the check that taking the boulder restores it
  // would prove nothing.
  ASSERT_NE(top.getScale(), scale);
  const Vec2 from = middleOf(top);
  game.press(from);
  EXPECT_FALSE(top.hasAction(ActivityPage::kHintTag));
  EXPECT_EQ(top.getScale(), scale);

  // Let go near its place, it goes back; the next hint is a usual one.
  game.slide(from + Vec2(0, 0.05f * page->getScreenSize().height), 4);
  game.release();
  game.sounds.clear();
  game.wait(0.3f);
  EXPECT_EQ(top.getPosition(), page->getBoulderHome(2));
  EXPECT_THAT(page->getBoulders(), SizeIs(3));
  // With the 0.3 s above this makes 9.7 s without a hint; 0.5 s later, at 10.2 s, there is one.
  // The usual hint thus comes about 10 s after the release, not 3 s as after a landing.
  game.wait(9.4f);
  EXPECT_EQ(game.sounds.count("ding.mp3"), 0);
  game.wait(0.5f);
  EXPECT_EQ(game.sounds.count("ding.mp3"), 1);
}

TEST_F(ElephantFires, ABoulderThatIsStillFallingIsNotTakenAndTheTapThrows) {
  open();
  // Stops as soon as the first boulder has landed, while the last one is still falling. The empty
  // check has to come before front().
  ASSERT_TRUE(game.waitUntil([&] {
    const auto& boulders = page->getBoulders();
    return !boulders.empty() && ActivityPage::canBeTaken(*boulders.front());
  }));
  ASSERT_FALSE(ActivityPage::canBeTaken(*page->getBoulders().back()));
  game.sounds.clear();
  game.tap(middleOf(*page->getBoulders().front()));
  EXPECT_EQ(page->getDraggedBoulder(), nullptr);
  EXPECT_EQ(game.sounds.count("squish_"), 1);
}

TEST_F(ElephantFires, NoFireStartsAfterTheThirdPileAndTheGameEndsWithTheLastFire) {
  open();
  std::size_t mostFires = 0;
  // Sampled after each frame, so a peak that falls between two checks of the test is not missed.
  game.afterFrame = [&] { mostFires = std::max(mostFires, page->getFires().size()); };
  for (int pile = 0; pile < GamesElefantePage::kPiles; ++pile) {
    waitForThePile();
    for (int i = 0; i < GamesElefantePage::kBouldersInAPile; ++i) dragTheTopAway();
  }
  // Lets the page take in that the last boulder is gone before its state is read.
  game.step();
  EXPECT_FALSE(page->mayStartFires());
  const std::size_t burning = page->getFires().size();
  // Without a burning fire, the checks that the game waits for the last one would be empty.
  ASSERT_GT(burning, 0u);
  game.wait(3);
  EXPECT_EQ(page->getFires().size(), burning);
  EXPECT_FALSE(page->hasGameEnded()) << "fires still burn";

  // Puts out the first fire again and again, aiming 0.4 of the way up its box. If no bomb is ready
  // within a second the loop gives up, and the check for the end then fails instead of the test
  // hanging.
  while (!page->getFires().empty() && game.waitUntil([&] { return page->isBombReady(); }, 1)) {
    const Rect flames = page->getFires().front()->getBoundingBox();
    game.tap({flames.middle().x, flames.minY() + 0.4f * flames.size.height});
  }
  game.step();
  EXPECT_TRUE(page->hasGameEnded());
  EXPECT_EQ(page->getFlameSound().getId(), -1);
  EXPECT_LE(mostFires, GamesElefantePage::kMostFires);
  // The callback refers to a local variable, while the game belongs to the fixture and outlives
  // this function.
  game.afterFrame = nullptr;
}

TEST_F(ElephantFires, FiresComeFasterUntilTheWaitIsTwoSecondsShorterAndNeverMoreThanSevenBurn) {
  open();
  std::size_t mostFires = 0;
  game.afterFrame = [&] { mostFires = std::max(mostFires, page->getFires().size()); };
  // Nothing is thrown in this test, so no fire is put out and the count can climb to its limit.
  game.wait(30.5f);
  EXPECT_FLOAT_EQ(page->getSpeedUp(), 1);
  game.wait(40);
  // 30.5 s brought the speed-up to 1, so at that pace 2 is reached by about 61 s. The check at
  // 70.5 s therefore also shows that it does not grow further.
  EXPECT_EQ(page->getSpeedUp(), 2.f);
  EXPECT_EQ(mostFires, GamesElefantePage::kMostFires);
  game.afterFrame = nullptr;
}

}  // namespace
}  // namespace fennimo
