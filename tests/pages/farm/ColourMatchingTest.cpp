/*
 * Plays the farm's three colour-matching games, first through tests they share and then through
 * what is special to each. The shared tests take a page's key, screen name and match sound as
 * their parameter and cover a wrong and a right move, the run to the final dance, and a start
 * without data. The players' helpers find pairs and drag pieces as a child would, while the tests
 * read the page's lists, the mascot's state and the sounds played. Timing matters throughout:
 * pieces and trains must have arrived before a pair can be found.
 */
#include <gmock/gmock.h>

#include "players/AssociationPlayer.h"
#include "templates/MascotAssociationPage.h"

namespace fennimo {
namespace {

using namespace testing;

constexpr int kDogs = 1, kGoats = 2, kPoultry = 4;

struct ColourGame {
  int key;
  std::string screen;
  // The sound of a right match, which differs for the goats.
  std::string matchSound;
};

class FarmColours : public TestWithParam<ColourGame> {
 protected:
  Game game;
};

TEST_P(FarmColours, AnswersAWrongAndARightMove) {
  auto& page = game.open<MascotAssociationPage>("Farm", GetParam().key);
  EXPECT_THAT(game.host.screens(), ElementsAre(GetParam().screen));
  page.getMascot()->setRandomIdleEnabled(false);
  // Leaves the pieces time to arrive before a pair is looked for.
  game.wait(6);

  const Pair wrong = waitForWrongPair(game, page);
  // The pair is tested first, since an empty one has no object to pick up.
  ASSERT_TRUE(wrong && pickUp(game, page, *wrong.object));
  EXPECT_FALSE(wrong.object->isVisible());
  carryTo(game, page, *wrong.target);
  // The mascot refuses while the piece is still held over the wrong target; letting go then sends
  // it back to its place.
  game.wait(0.6f);
  EXPECT_EQ(page.getMascot()->getState(), INPUT_NO);
  game.release();
  game.wait(1);
  EXPECT_TRUE(wrong.object->isVisible());
  EXPECT_EQ(wrong.object->getPosition(), wrong.object->getFinalPos());
  EXPECT_THAT(page.getAssObjectListA(), SizeIs(2));

  dragOneToItsTarget(game, page);
  EXPECT_THAT(page.getAssObjectListA(), SizeIs(1));
  // Both pick-ups make this sound, the wrong one and the right one, but only the right one is
  // followed by the match sound.
  EXPECT_EQ(game.sounds.count("detach.mp3"), 2);
  EXPECT_EQ(game.sounds.count(GetParam().matchSound), 1);
}

TEST_P(FarmColours, LeavesNoRoundBehindAndDancesAtTheEnd) {
  auto& page = game.open<MascotAssociationPage>("Farm", GetParam().key);
  // No game has that many rounds, so the play runs on to the end; whether it got there is checked
  // in the next line.
  playUntilStep(game, page, 99);
  ASSERT_TRUE(page.hasGameEnded());
  EXPECT_THAT(findAll<AssociationObject>(page), IsEmpty());
  EXPECT_TRUE(game.waitUntil([&] { return page.getMascot()->getState() == INPUT_DANCE2; }, 12));
}

TEST_P(FarmColours, WithoutDataItCelebratesAndLeaves) {
  game.addFixture("associationData_Farm.xml", "");
  game.enter("Farm", GetParam().key);
  // The end is reported on entering already, before the celebration has run and the page has gone.
  EXPECT_TRUE(game.hasReportedEnd());
  EXPECT_TRUE(game.waitUntil([&] { return !game.page<AssociationPage>(); }));
}

INSTANTIATE_TEST_SUITE_P(Farm, FarmColours,
                         Values(ColourGame{kDogs, "CaneColore Farm", "attach.mp3"},
                                ColourGame{kGoats, "CapraColore Farm", "enterMinipimer.mp3"},
                                ColourGame{kPoultry, "PolliColore Farm", "attach.mp3"}),
                         [](const auto& game) { return "Key" + std::to_string(game.param.key); });

TEST(CaneColore, AToyDipsAsAHintAndCanBeTakenMeanwhile) {
  Game game;
  auto& page = game.open<AssociationPage>("Farm", kDogs);
  AssociationObject* hinted = nullptr;
  ASSERT_TRUE(game.waitUntil(
      [&] {
        for (const auto& toy : page.getAssObjectListA()) {
          if (toy->hasAction(ActivityPage::kHintTag)) hinted = toy;
        }
        return hinted;
      },
      2.1f));

  // After 0.7 s the toy is at the bottom of its dip, and after another 0.5 s the hint is still
  // running when the toy is taken.
  game.wait(0.7f);
  EXPECT_EQ(hinted->getPositionY(), 0);
  game.wait(0.5f);
  ASSERT_TRUE(pickUp(game, page, *hinted));
  EXPECT_FALSE(hinted->hasAction(ActivityPage::kHintTag));
  game.release();
  game.wait(1);
  // The toy goes back to its proper place and not to the height at which the dip was broken off.
  EXPECT_EQ(hinted->getPosition(), hinted->getFinalPos());
}

TEST(CaneColore, NoToyDipsWhenNoneIsLeftToHint) {
  Game game;
  auto& page = game.open<AssociationPage>("Farm", kDogs);
  ASSERT_THAT(page.getAssObjectListA(), Not(IsEmpty()));
  // The toys leave the scene but stay in the page's list, so the hint still has candidates to turn
  // down.
  for (const auto& toy : page.getAssObjectListA()) toy->removeFromParent();
  for (const double end = game.seconds() + 14; game.seconds() < end; game.step()) {
    for (const auto& toy : page.getAssObjectListA()) ASSERT_FALSE(toy->hasAction(ActivityPage::kHintTag));
  }
}

TEST(CapraColore, WagonsTakeFruitWhereTheTrainHasStopped) {
  Game game;
  auto& page = game.open<AssociationPage>("Farm", kGoats);
  ASSERT_TRUE(playUntilStep(game, page, 2));
  game.wait(2);
  EXPECT_FALSE(findRightPair(page)) << "the train is still driving in";
  game.wait(1.1f);
  // A wagon's place for dropping fruit has to agree with where it is seen, or fruit would snap to
  // a spot beside it.
  for (const auto& wagon : page.getAssObjectListB())
    EXPECT_LT(distance(wagon->finalWorldPos(), wagon->getWorldBoundingBox().middle()), 0.1f);
}

TEST(PolliColore, TheTurkeyLaysOnlyOnceItHasFinishedCheering) {
  Game game;
  auto& page = game.open<MascotAssociationPage>("Farm", kPoultry);
  game.wait(6);
  dragOneToItsTarget(game, page);
  dragOneToItsTarget(game, page);
  // Queues one more reaction, so that the turkey is still busy when the second round begins.
  page.getMascot()->nextInput(INPUT_NO);
  ASSERT_TRUE(playUntilStep(game, page, 2));

  const auto& egg = page.getAssObjectListA().front();
  // The egg is in the page's list from the start of the round but joins the scene only when laid.
  EXPECT_FALSE(egg->getParent());
  ASSERT_TRUE(game.waitUntil([&] { return egg->getParent(); }));
  EXPECT_TRUE(page.getMascot()->isIdle());
}

}  // namespace
}  // namespace fennimo
