/*
 * Checks the games in which a mascot fishes up the objects that the player then sorts. Tests
 * shared by three pages hold the mascot in a dance to show that fishing waits for it, and play on
 * to the end to show that nothing is left over. Two of the pages, where the object hangs in the
 * mascot's hand, are also tested for its return there and its growth. The last suite opens one
 * game on wide screens and measures where its baskets stand.
 */
#include "pages/common/FishingPage.h"

#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "players/AssociationPlayer.h"

namespace fennimo {
namespace {

using namespace testing;

struct FishingGame {
  std::string world;
  int key;
  std::string screen;
};

// kBear takes part only in the shared tests; the other two also open as FishingPage, which knows
// the held object.
const FishingGame kBuffalo{"Farm", 7, "MuccaForma Farm"}, kOtter{"Restaurant", 3, "Lavandino Restaurant"},
    kBear{"Jungle", 5, "OrdinamentoCaccia Jungle"};

const auto nameOf = [](const auto& game) { return game.param.world + std::to_string(game.param.key); };

// An object whose top edge is at or below the bottom of the window still waits to be fished. The
// other edges are not looked at.
int countOnScreen(const AssociationObjects& objects) {
  return std::ranges::count_if(objects,
                               [](const auto& object) { return object->getWorldBoundingBox().maxY() > 0; });
}

class Fishing : public TestWithParam<FishingGame> {
 protected:
  // The default is the type that all three games can be opened as.
  template <class Page = MascotAssociationPage>
  Page& open() {
    return game.open<Page>(GetParam().world, GetParam().key);
  }

  Game game;
};

TEST_P(Fishing, NothingIsFishedWhileTheMascotIsBusy) {
  auto& page = open();
  EXPECT_THAT(game.host.screens(), ElementsAre(GetParam().screen));
  // The condition also plays: each time it is asked it drags one object, until the round has none
  // left.
  ASSERT_TRUE(game.waitUntil([&] {
    dragOneToItsTarget(game, page);
    return page.getAssObjectListA().empty();
  }));
  // The dance starts between the rounds. Round 2 must still begin, but with all its objects below
  // the window.
  page.getMascot()->nextInput(INPUT_DANCE2);
  game.wait(8);
  ASSERT_EQ(page.getNstep(), 2);
  EXPECT_EQ(countOnScreen(page.getAssObjectListA()), 0);

  // Ends the dance, after which the fishing goes ahead: three objects at once for kBear, a single
  // one for the others.
  page.getMascot()->handleInput(INPUT_DANCE3);
  ASSERT_TRUE(waitForRightPair(game, page));
  EXPECT_EQ(countOnScreen(page.getAssObjectListA()), GetParam().key == kBear.key ? 3 : 1);
}

TEST_P(Fishing, NoRoundLeavesAnythingBehind) {
  auto& page = open();
  playUntilStep(game, page, 99);
  ASSERT_TRUE(page.hasGameEnded());
  game.wait(1);
  EXPECT_THAT(findAll<AssociationObject>(page), IsEmpty());
  EXPECT_TRUE(game.waitUntil([&] { return page.getMascot()->getState() == INPUT_DANCE2; }, 12));
}

INSTANTIATE_TEST_SUITE_P(Pages, Fishing, Values(kBuffalo, kOtter, kBear), nameOf);

using FishingByHand = Fishing;

TEST_P(FishingByHand, AnObjectLetGoOverTheWrongPlaceFliesBackIntoTheHand) {
  auto& page = open<FishingPage>();
  const Pair wrong = waitForWrongPair(game, page);
  ASSERT_TRUE(wrong);
  // Only the object in the hand can be taken, so the wrong pair has to be made with that one.
  ASSERT_EQ(wrong.object, page.getHeldObject());
  ASSERT_TRUE(pickUp(game, page, *wrong.object));
  game.wait(3);
  carryTo(game, page, *wrong.target);
  game.wait(0.6f);
  EXPECT_EQ(page.getMascot()->getState(), INPUT_NO);

  // Measures from the middle of the object's lower edge to the hand bone: a box at (400, 300) that
  // is 80 wide counts from (440, 300).
  const auto fromHand = [&] {
    return distance(
        wrong.object->getWorldBoundingBox().origin + wrong.object->getBoundingBox().size.at(0.5f, 0),
        page.getMascot()->getSkeleton()->boneWorldPosition("MANO DESTRA"));
  };
  game.release();
  // Shows that the object starts well away from the hand, so that ending within 1 of it proves the
  // flight back.
  EXPECT_GT(fromHand(), 50);
  game.wait(0.5f);
  // The refusal has changed the mascot's pose; the arm goes up again before the distance is
  // measured.
  page.getMascot()->handleInput(INPUT_ARM_UP);
  game.wait(0.5f);
  EXPECT_LT(fromHand(), 1);
}

// The growth used to start from the object's whole size, so it showed in the hand at once.
TEST_P(FishingByHand, TheFishedObjectGrowsInTheHandFromNothing) {
  auto& page = open<FishingPage>();
  ASSERT_TRUE(game.waitUntil([&] { return page.getHeldObject() != nullptr; }, 10));
  AssociationObject& held = *page.getHeldObject();
  game.wait(0.1f);
  // Compares the scale at about 0.1 s with that at 0.5 s. Readings of 0.25 and 1 pass, while an
  // object that is whole from the start gives 1 and 1 and fails.
  const float early = held.getScale();
  game.wait(0.4f);
  EXPECT_GT(held.getScale(), 0);
  EXPECT_LT(early, 0.5f * held.getScale()) << "a quarter of the way";
}

INSTANTIATE_TEST_SUITE_P(Pages, FishingByHand, Values(kBuffalo, kOtter), nameOf);

struct Screen {
  float width;
  // Whether the two pictures beside the background can be drawn.
  bool sidePieces;
};

class Baskets : public TestWithParam<Screen> {};

// Side pieces that cannot be drawn leave a gap beside the background, but the baskets still stand within
// reach.
TEST_P(Baskets, StandAtTheEdgesOfAnExtraWideScreen) {
  const float width = GetParam().width;
  Game game({.size = {width, 720}});
  if (!GetParam().sidePieces) {
    // Empty files replace the pictures, and must be in place before the page loads them.
    for (const char* side : {"col_lav_BG_sx.jpg", "col_lav_BG_dx.jpg"}) game.addFixture(side, "");
  }
  // Drops whatever was reported earlier, so that the count at the end covers this page alone.
  takeBadAssets();
  auto& page = game.open<FishingPage>(kOtter.world, kOtter.key);
  ASSERT_TRUE(playUntilStep(game, page, 3));
  game.wait(3);
  ASSERT_THAT(page.getAssObjectListB(), SizeIs(4));
  for (const auto& target : page.getAssObjectListB()) {
    const Rect box = target->getWorldBoundingBox();
    // The gap to the nearer edge: on a screen 1680 wide, a box from 1560 to 1660 gives min(1560,
    // 20) = 20. A basket that sticks out of the window gives a negative gap.
    EXPECT_THAT(std::min(box.minX(), width - box.maxX()), AllOf(Ge(0), Lt(40)));
  }
  EXPECT_EQ(takeBadAssets().size(), GetParam().sidePieces ? 0 : 2);
}

INSTANTIATE_TEST_SUITE_P(Lavandino, Baskets,
                         Values(Screen{1390, true}, Screen{1680, true}, Screen{1680, false}),
                         [](const auto& info) {
                           // Two cases share the width 1680, and test names must be unique, so the
                           // broken one gets a suffix.
                           return std::to_string(static_cast<int>(info.param.width)) +
                                  (info.param.sidePieces ? "" : "WithBrokenSidePieces");
                         });

}  // namespace
}  // namespace fennimo
