// The fish that cross the underwater find pages, and the lanes that they share.

#include "pages/common/FishCrossing.h"

#include <gmock/gmock.h>

#include "pages/abc/Iniziale2Page.h"
#include "support/Game.h"

namespace fennimo {
namespace {

using namespace testing;

// From 100 up to 900 in steps of 200 gives 100, 300, 500 and 700; the end itself is no lane. The
// order is free. A fifth take finds the pool empty, lays out four again and leaves three.
TEST(LanePool, GivesEachLaneOnceBeforeLayingThemOutAgain) {
  LanePool lanes;
  std::vector<float> taken;
  for (int i = 0; i < 4; ++i) taken.push_back(lanes.take(100, 900, 200));
  EXPECT_THAT(taken, UnorderedElementsAre(100, 300, 500, 700));
  EXPECT_THAT(lanes.getFree(), IsEmpty());
  lanes.take(100, 900, 200);
  EXPECT_THAT(lanes.getFree(), SizeIs(3));
}

TEST(LanePool, HasOneLaneWhereThereIsNoRoomOrNoSpacing) {
  struct Span {
    float first, end, spacing;
  };
  // An empty span, a reversed one, no spacing and a negative one. Each must fall back to a single
  // lane at the start that can be taken again and again, rather than loop or run dry.
  for (const Span span : {Span{500, 500, 10}, Span{500, 100, 10}, Span{500, 900, 0}, Span{500, 900, -5}}) {
    LanePool lanes;
    EXPECT_EQ(lanes.take(span.first, span.end, span.spacing), 500);
    EXPECT_EQ(lanes.take(span.first, span.end, span.spacing), 500);
  }
}

class Crossing : public Test {
 protected:
  Crossing() : page(game.open<Iniziale2Page>("ABC", 7)) {}

  /// A fish of the page's pictures on the background, where the page put none.
  Sprite* addFish() { return addSprite(*page.getSfondo(), "Iniziale_2_pesce01.png", {-500, 500}); }

  // Declared before the page because the constructor opens the page from it, and members are
  // initialised in this order.
  Game game;
  Iniziale2Page& page;
};

TEST_F(Crossing, StartsAFishWidthOutsideOneSideFacingTheWayItSwimsAndCrossesAgain) {
  const int lanes = std::ssize(page.getAssObjectListB());
  const float window = page.getScreenSize().width;
  for (const FishFacing facing : {FishFacing::Left, FishFacing::Right}) {
    FishCrossing crossing(page, facing);
    Sprite* fish = addFish();
    int rightwards = 0;
    // The side is drawn anew at each start, so twelve starts are enough to expect both directions.
    for (int i = 0; i < 12; ++i) {
      crossing.startFish(*fish);
      const float width = fish->getWorldBoundingBox().size.width;
      const bool right = crossing.swimsRight(*fish);
      rightwards += right;
      // The middle of the fish lies one fish width beyond the edge: with a window of 1280 and a
      // fish of 100, at -100 or 1380.
      EXPECT_NEAR(fish->convertToWorldSpace(fish->getContentSize().middle()).x,
                  right ? -width : window + width, 1);
      // A picture that faces left is flipped to swim right, and one that faces right is flipped to
      // swim left.
      EXPECT_EQ(fish->isFlippedX(), right == (facing == FishFacing::Left));
      EXPECT_TRUE(fish->isVisible());
      EXPECT_THAT(fish->getPositionY() / page.getSfondo()->getContentSize().height,
                  AllOf(Ge(0.1f), Lt(0.9f)));
    }
    EXPECT_THAT(rightwards, AllOf(Gt(0), Lt(12)));

    const std::size_t free = crossing.getLanes().getFree().size();
    EXPECT_LT(free, static_cast<std::size_t>(lanes));
    // No new lane may be taken before the crossing ends. The next wait runs to about 16 s, by
    // which time the fish must have set off again and changed the number of free lanes.
    game.wait(7.9f);
    EXPECT_EQ(crossing.getLanes().getFree().size(), free) << "a crossing takes 8 s or more";
    EXPECT_TRUE(game.waitUntil([&] { return crossing.getLanes().getFree().size() != free; }, 8.2f));
    fish->removeFromParent();
  }
}

TEST_F(Crossing, WaitsForItsStartOnTheFishSoThatTheWaitGoesWithIt) {
  FishCrossing crossing(page, FishFacing::Right);
  // The reference keeps the fish alive after its removal, so that its position can be read.
  const RefPtr<Sprite> fish = addFish();
  crossing.startFishAfter(*fish, 1);
  game.wait(0.5f);
  fish->removeFromParent();
  // Runs past the moment when the start was due.
  game.wait(1);
  EXPECT_THAT(crossing.getLanes().getFree(), IsEmpty()) << "no lane has been laid out";
  EXPECT_EQ(fish->getPosition(), Vec2(-500, 500));

  // The same crossing does start a fish that stays, so the silence above came from the removal.
  Sprite* other = addFish();
  crossing.startFishAfter(*other, 1);
  game.wait(1.1f);
  EXPECT_NE(other->getPosition(), Vec2(-500, 500));
}

}  // namespace
}  // namespace fennimo
