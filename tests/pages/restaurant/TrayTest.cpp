/*
 * Plays the four tray games that one page class offers under different keys. A shared
 * parameterised test takes each from opening to end, and the others stop at a chosen step to check
 * the rules of a single game. Most of them repeat one cycle: find an object and the target it
 * belongs with, serve it by a drag, then compare the page's waiting objects, targets and served
 * pieces. Two replace the page's data or look for a target the round leaves out.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/scene/Director.h"
#include "pages/restaurant/TrayPage.h"
#include "players/AssociationPlayer.h"

namespace fennimo {
namespace {

using namespace testing;

constexpr int kTables = 2, kShapes = 6, kOven = 8, kFridge = 10;
// The id of a place in the fridge game, not a page key; that it equals kShapes has no meaning.
constexpr int kBin = 6;

// A failed ASSERT leaves only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
// as well. It does not check whether the target accepted the object.
void serve(Game& game, TrayPage& page, const AssociationObject& object, const AssociationObject& target) {
  ASSERT_TRUE(pickUp(game, page, object));
  carryTo(game, page, target);
  game.release();
}

struct TrayGame {
  int key;
  std::string screen;
};

class Trays : public TestWithParam<TrayGame> {};

TEST_P(Trays, LeavesNoRoundBehindAndThrowsTheTrayAway) {
  Game game;
  auto& page = game.open<TrayPage>("Restaurant", GetParam().key);
  // ElementsAre also demands that opening the page reports this one screen and no other.
  EXPECT_THAT(game.host.screens(), ElementsAre(GetParam().screen));
  playUntilStep(game, page, 99);
  ASSERT_TRUE(page.hasGameEnded());

  game.wait(2.1f);
  EXPECT_THAT(findAll<AssociationObject>(page), IsEmpty());
  // Twice the window's height is well outside the view, so the tray has really left.
  EXPECT_NEAR(page.getTray()->getPositionY(), 2 * winSize().height, 0.1f);
  EXPECT_NE(page.getTray()->getRotation(), 0);
}

// Tests are named by key because the screen names contain spaces, which test names may not have.
INSTANTIATE_TEST_SUITE_P(Restaurant, Trays,
                         Values(TrayGame{kTables, "Tavoli Restaurant"}, TrayGame{kShapes, "Forme Restaurant"},
                                TrayGame{kOven, "Forno Restaurant"}, TrayGame{kFridge, "Frigo Restaurant"}),
                         [](const auto& game) { return "Key" + std::to_string(game.param.key); });

TEST(Forno, CakesComeTwoAtATimeAndOnlyOntoAnEmptyTray) {
  Game game;
  auto& page = game.open<TrayPage>("Restaurant", kOven);
  ASSERT_TRUE(playUntilStep(game, page, 4));
  std::vector<std::size_t> onTray;
  while (!page.getAssObjectListA().empty()) {
    // Gives new cakes time to arrive before the tray is counted.
    game.wait(2);
    onTray.push_back(page.getTray()->getChildren().size());
    const Pair pair = findRightPair(page);
    ASSERT_TRUE(pair);
    ASSERT_NO_FATAL_FAILURE(serve(game, page, *pair.object, *pair.target));
  }
  // Five cakes: two come, serving one leaves one, and no new cake joins it. The empty tray gets
  // two more, counted as 2 and 1, and the last cake comes alone.
  EXPECT_THAT(onTray, ElementsAre(2, 1, 2, 1, 1));
}

TEST(Frigo, AShelfThatTheRoundDoesNotUseIsAWrongAnswer) {
  Game game;
  auto& page = game.open<TrayPage>("Restaurant", kFridge);
  page.getMascot()->setRandomIdleEnabled(false);
  game.wait(4);
  // The first round has nothing for the fridge.
  const auto& places = page.getAssObjectListB();
  // Searches by final position, through the projection, because no object of this round leads to
  // the shelf.
  const auto fridge =
      std::ranges::find(places, Vec2{469, 622}, [](const auto& b) { return b->getFinalPos(); });
  ASSERT_NE(fridge, places.end());
  ASSERT_TRUE(pickUp(game, page, *page.getAssObjectListA().front()));
  carryTo(game, page, **fridge);
  game.wait(0.6f);
  // The object has not been released: holding it over the wrong shelf is enough for the refusal.
  EXPECT_EQ(page.getMascot()->getState(), INPUT_NO);
}

TEST(Frigo, RubbishJumpsIntoTheBinAndStaysGone) {
  Game game;
  auto& page = game.open<TrayPage>("Restaurant", kFridge);
  game.wait(2);
  const auto serveOne = [&](int place) {
    const AssociationObject& target = *objectWithId(page.getAssObjectListB(), place);
    const auto food =
        std::ranges::find_if(page.getAssObjectListA(), [&](const auto& a) { return a->belongsWith(target); });
    serve(game, page, **food, target);
  };
  // The bin comes last, so that the round fades out while the rubbish is in the air.
  for (int place : {4, 5, kBin}) ASSERT_NO_FATAL_FAILURE(serveOne(place));
  EXPECT_EQ(game.sounds.count("attach.mp3"), 2);
  EXPECT_EQ(game.sounds.count("enterTrash.mp3"), 1);

  // The reference keeps the node alive after it leaves the scene, so its last position and scale
  // can still be read.
  const RefPtr<Node> rubbish = page.getServed().back();
  game.wait(0.7f);
  EXPECT_LT(distance(rubbish->getPosition(), Vec2{1614, 473}), 0.1f);
  EXPECT_FLOAT_EQ(rubbish->getScale(), 0.3f);
  EXPECT_FALSE(rubbish->getParent());
}

TEST(Tavoli, EachTableGetsOnePieceOfEachKindOnItsSilhouette) {
  // Child tags in the order of the kinds. Ids run in sevens: id 7 gives 6 / 7 = 0 and tag 8973, id
  // 8 gives 7 / 7 = 1 and tag 8972.
  constexpr int kSilhouetteOfKind[] = {8973, 8972, 8970, 8971};
  Game game;
  auto& page = game.open<TrayPage>("Restaurant", kTables);
  ASSERT_TRUE(playUntilStep(game, page, 2));
  std::set<const Node*> covered;
  for (int left = 8; left > 0; --left) {
    ASSERT_THAT(page.getAssObjectListA(), SizeIs(left));
    const Pair pair = waitForRightPair(game, page);
    ASSERT_TRUE(pair);
    const Node* silhouette = pair.target->getChildByTag(kSilhouetteOfKind[(pair.object->getIdObj() - 1) / 7]);
    // Worked out before serving and in the background's coordinates, the ones in which the served
    // piece's position is compared.
    const Vec2 place = convertPoint(silhouette->getPosition(), *pair.target, *page.getSfondo());
    ASSERT_NO_FATAL_FAILURE(serve(game, page, *pair.object, *pair.target));
    if (left > 1) {  // After the last piece the tables leave.
      EXPECT_LT(distance(page.getServed().back()->getPosition(), place), 0.1f);
    }
    covered.insert(silhouette);
  }
  // A second piece of the same kind on one table would add the same pointer again and leave fewer
  // than eight.
  EXPECT_THAT(covered, SizeIs(8));
  EXPECT_EQ(game.sounds.count("detach.mp3"), 0);
}

TEST(Tavoli, TakesOneOfTwoGlassesAndSkipsATableWithNothingToLay) {
  Game game;
  // The table of step 1 has category 2, which no glass has, so the page opens at step 2. There
  // both glasses fit the table of category 1, and one slot takes just one of them.
  game.addFixture("associationData_Restaurant.xml", R"(<data><key id="2" img="col_cam_BG.jpg">
      <objects type="A"><object id="1" file="col_cam_11bicchiere1.png" cat="1"/>
                        <object id="2" file="col_cam_11bicchiere1.png" cat="1"/></objects>
      <objects type="B"><object id="1" file="col_cam_tavolo2.png" cat="2" group="1"/>
                        <object id="2" file="col_cam_tavolo1.png" cat="1" group="2"/></objects>
      <steps><step id="1" nslot="1" getAll="true" group="1"/><step id="2" nslot="1" getAll="true" group="2"/></steps>
      </key></data>)");
  auto& page = game.open<TrayPage>("Restaurant", kTables);
  EXPECT_EQ(page.getNstep(), 2);
  EXPECT_THAT(page.getAssObjectListA(), SizeIs(1));
  playUntilStep(game, page, 99);
  EXPECT_TRUE(page.hasGameEnded());
}

}  // namespace
}  // namespace fennimo
