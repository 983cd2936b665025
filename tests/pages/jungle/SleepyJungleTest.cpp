/*
 * Checks two pages with drowsy mascots, the red panda's matching game and the sloth's bridge, by
 * playing them on a simulated clock. Shared helpers do the dragging: match drops a pair and lets
 * go, while holdOverAWrongTarget keeps holding so that the refusal can be seen, and leaves the
 * release to the test. A matched object leaves the page and a plain sprite with the same picture
 * stays in its place, which spritesOf finds by file name. Nodes that a page will remove are kept
 * in RefPtrs so they can still be asked for their parent.
 */
#include <gmock/gmock.h>

#include "pages/jungle/AssociationLogicaDormiPage.h"
#include "pages/jungle/OrdinamentoDormiPage.h"
#include "players/AssociationPlayer.h"

namespace fennimo {
namespace {

using namespace testing;

constexpr int kRedPanda = 10, kSloth = 6;

/// Whether any object of the round is being shown as a hint.
bool anyHint(const AssociationPage& page) {
  // A hint is known by a running action with the hint tag, and only the objects of list A are
  // looked at.
  return std::ranges::any_of(page.getAssObjectListA(),
                             [](const auto& object) { return object->hasAction(ActivityPage::kHintTag); });
}

/// The sprites of the page that show `file`, other than the association objects.
std::vector<Sprite*> spritesOf(Node& page, std::string_view file) {
  std::vector<Sprite*> found;
  for (Sprite* sprite : findAll<Sprite>(page)) {
    // The association objects are sprites with the same picture, so without the cast the original
    // would be counted along with its copy.
    if (sprite->getFileName() == file && !dynamic_cast<AssociationObject*>(sprite)) found.push_back(sprite);
  }
  return found;
}

void match(Game& game, AssociationPage& page, const Pair& pair) {
  // An empty pair fails here before its object is read, so callers may pass the result of a wait
  // unchecked.
  ASSERT_TRUE(pair && pickUp(game, page, *pair.object));
  carryTo(game, page, *pair.target);
  game.release();
}

/// Holds a copy over a wrong target for a little more than the half second that makes it a wrong answer.
void holdOverAWrongTarget(Game& game, AssociationPage& page) {
  const Pair wrong = waitForWrongPair(game, page);
  ASSERT_TRUE(wrong && pickUp(game, page, *wrong.object));
  // The original is hidden while its copy is carried.
  EXPECT_FALSE(wrong.object->isVisible());
  carryTo(game, page, *wrong.target);
  // Returns with the copy still held; the test must call release itself before it picks up
  // anything else.
  game.wait(0.6f);
}

TEST(LogicaDormi, AWrongDropShakesTheSleepingHeadAndARightOneLeavesThePandaDozing) {
  Game game;
  auto& page = game.open<AssociationLogicaDormiPage>("Jungle", kRedPanda);
  EXPECT_THAT(game.host.screens(), ElementsAre("LogicaDormi Jungle"));
  BruminoObject& panda = *page.getMascot();
  // A random idle would change the state that the checks below compare.
  panda.setRandomIdleEnabled(false);
  EXPECT_EQ(panda.getState(), INPUT_CLOSE_IDLE_AWAKE);

  ASSERT_NO_FATAL_FAILURE(holdOverAWrongTarget(game, page));
  EXPECT_EQ(panda.getState(), INPUT_CLOSE_NO);
  EXPECT_EQ(game.sounds.count("detach.mp3"), 1);
  game.release();
  // The refusal has to be over first, or the check after the right drop could still see it.
  ASSERT_TRUE(game.waitUntil([&] { return panda.getState() == INPUT_CLOSE_IDLE_AWAKE; }));

  const Pair right = waitForRightPair(game, page);
  // The match takes the creature off the page, and these references keep both nodes alive for the
  // checks after it.
  const RefPtr<AssociationObject> creature = right.object, home = right.target;
  ASSERT_NO_FATAL_FAILURE(match(game, page, right));
  EXPECT_FALSE(creature->getParent());
  EXPECT_EQ(game.sounds.count("attach.mp3"), 1);
  const auto copies = spritesOf(page, creature->getFileName());
  ASSERT_THAT(copies, SizeIs(1));
  EXPECT_EQ(copies[0]->getPosition(), home->getFinalPos());
  // A second is time enough for a reaction to a right answer to show; none is expected.
  game.wait(1);
  EXPECT_EQ(panda.getState(), INPUT_CLOSE_IDLE_AWAKE);
}

TEST(LogicaDormi, ATargetStandsBelowAndLeftOfItsPlaceAndGivesNoHint) {
  Game game;
  game.addFixture("associationData_Jungle.xml", R"(<data><key id="10" img="log_dor_bg.jpg">
      <objects type="A"><object id="1" file="log_dor_egg.png" cat="1"/></objects>
      <objects type="B"><object id="1" file="log_dor_casa_egg.png" cat="1"/></objects>
      <positions type="A"><position posX="600" posY="250"/></positions>
      <positions type="B"><position posX="1000" posY="800"/></positions>
      <steps><step id="1" nslot="1"/></steps></key></data>)");
  // Enters without the wait that open includes, so the nest can still be seen at scale 0 before it
  // grows.
  game.enter("Jungle", kRedPanda);
  auto& page = *game.page<AssociationLogicaDormiPage>();
  AssociationObject& nest = *page.getAssObjectListB().at(0);
  const Size size = nest.getContentSize();
  // The data's place is moved by half the picture's size: a nest of 200 by 100 would stand at 900,
  // 750. The creature further down keeps its place as given.
  EXPECT_EQ(nest.getFinalPos(), Vec2(1000 - size.width / 2, 800 - size.height / 2));
  EXPECT_EQ(nest.getScale(), 0);
  game.wait(1.6f);
  EXPECT_EQ(nest.getScale(), 1);
  EXPECT_EQ(page.getAssObjectListA().at(0)->getPosition(), Vec2(600, 250));
  EXPECT_EQ(game.sounds.count("slide_whistle_up.mp3"), 1);
  // Waiting in vain is the success here: no hint may appear at any poll of the 14 seconds.
  EXPECT_FALSE(game.waitUntil([&] { return anyHint(page); }, 14));
}

TEST(LogicaDormi, ARoundLeavesToTheRightAndThePandaWakesForTheEnd) {
  Game game;
  auto& page = game.open<AssociationLogicaDormiPage>("Jungle", kRedPanda);
  game.wait(2);
  // Collects the targets now and each copy after its match, as everything in this list must leave
  // together.
  std::vector<RefPtr<Node>> leaving(page.getAssObjectListB().begin(), page.getAssObjectListB().end());
  while (!page.getAssObjectListA().empty()) {
    const Pair pair = waitForRightPair(game, page);
    // The name is read before the match, which takes the creature away, and stays empty without a
    // pair, so that match reports the failure.
    const std::string creature = pair.object ? pair.object->getFileName() : "";
    ASSERT_NO_FATAL_FAILURE(match(game, page, pair));
    for (Sprite* copy : spritesOf(page, creature)) leaving.push_back(copy);
  }
  ASSERT_THAT(leaving, SizeIs(4));
  // At 1.97 seconds after the last match the nodes are past x = 2048 but still on the page, at 2.1
  // they are removed, and by 2.3 the next round has begun. The round number is still 1 at the
  // removal, which fixes that order.
  game.wait(1.97f);
  for (const auto& node : leaving) EXPECT_GT(node->getPositionX(), 2048) << "on its way to the right";
  game.wait(0.13f);
  for (const auto& node : leaving) EXPECT_FALSE(node->getParent());
  EXPECT_EQ(game.sounds.count("flip.mp3"), 1);
  EXPECT_EQ(page.getNstep(), 1);
  game.wait(0.2f);
  EXPECT_EQ(page.getNstep(), 2);

  BruminoObject& panda = *page.getMascot();
  // Taken before the end, where the panda grows by a fifth: a scale of 0.5 becomes 0.6.
  const float scale = panda.getScale();
  playUntilStep(game, page, 99);
  ASSERT_TRUE(page.hasGameEnded());
  EXPECT_EQ(panda.getState(), INPUT_CLOSE_OPEN);
  game.wait(0.6f);
  EXPECT_FLOAT_EQ(panda.getScale(), 1.2f * scale);
  EXPECT_LT(distance(panda.getPosition(), page.getSfondo()->getContentSize().at(0.5f, 0.5f)), 0.1f);
  EXPECT_TRUE(game.waitUntil([&] { return panda.getState() == INPUT_DANCE2; }, 12));
}

class Sloth : public Test {
 protected:
  /// Opened without waiting for the curtain, so that the page's clock starts with the test's.
  static OrdinamentoDormiPage& enter(Game& game) {
    game.enter("Jungle", kSloth);
    return *game.page<OrdinamentoDormiPage>();
  }

  Game game;
  // Members are set up in the order they are declared: the page needs the game, and the sloth
  // needs the page. Reordering them would read a member before it exists.
  OrdinamentoDormiPage& page = enter(game);
  BruminoObject& sloth = *page.getMascot();
};

TEST_F(Sloth, TheFirstRoundComesTwoSecondsInAfterTheQuakeHasShakenThePlanksOut) {
  EXPECT_THAT(game.host.screens(), ElementsAre("OrdinamentoDormi Jungle"));
  // The checks fall at 1.5, 2.1 and 3.2 seconds: the quake with the page enlarged and no round
  // yet, the first round begun, and the page back at its normal scale and place.
  game.wait(1.5f);
  EXPECT_EQ(game.sounds.count("terremoto.mp3"), 1);
  EXPECT_NEAR(page.getScale(), 1.08f, 1e-3f);
  EXPECT_EQ(page.getNstep(), 0);
  game.wait(0.6f);
  EXPECT_EQ(page.getNstep(), 1);
  game.wait(1.1f);
  EXPECT_EQ(page.getScale(), 1);
  EXPECT_EQ(page.getPosition(), Vec2(0, 0));
  // Half a background height under its lower edge: -500 for a height of 1000.
  const float below = -0.5f * page.getSfondo()->getContentSize().height;
  for (int plank = 1; plank <= 4; ++plank) {
    // The number is padded to two digits, so plank 1 is looked up as 01.
    const auto planks = spritesOf(page, fmt::format("Ord_dor_pontebuchi{:02}.png", plank));
    ASSERT_THAT(planks, SizeIs(1));
    EXPECT_EQ(planks[0]->getPositionY(), below) << plank;
  }
  for (const auto& hole : page.getAssObjectListB()) EXPECT_FALSE(hole->isVisible());
}

TEST_F(Sloth, AWrongHoleIsRefusedAndTheRightOneKeepsThePlankWithoutAnyHint) {
  game.waitForInput();
  sloth.setRandomIdleEnabled(false);
  // The wrong and the right answer come after these 14 seconds, so the round must still be
  // playable after a long pause.
  EXPECT_FALSE(game.waitUntil([&] { return anyHint(page); }, 14));
  ASSERT_NO_FATAL_FAILURE(holdOverAWrongTarget(game, page));
  EXPECT_EQ(sloth.getState(), INPUT_NO);
  game.release();

  const Pair right = waitForRightPair(game, page);
  const RefPtr<AssociationObject> hole = right.target;
  ASSERT_NO_FATAL_FAILURE(match(game, page, right));
  const auto copies = spritesOf(page, right.object->getFileName());
  ASSERT_THAT(copies, SizeIs(1));
  EXPECT_EQ(copies[0]->getPosition(), hole->getFinalPos());
  EXPECT_EQ(game.sounds.count("attach.mp3"), 1);
}

TEST_F(Sloth, EachRoundsPlanksMakeWayForTheNextAndTheLastStayForTheCrossing) {
  game.wait(2.1f);
  // Copied while the first round is on, since the page's list will hold other planks once the next
  // begins.
  std::vector<RefPtr<Node>> firstRound(page.getAssObjectListA().begin(), page.getAssObjectListA().end());
  while (page.getNstep() == 1) ASSERT_NO_FATAL_FAILURE(match(game, page, waitForRightPair(game, page)));
  game.wait(1.1f);
  for (const auto& plank : firstRound) EXPECT_FALSE(plank->getParent());

  // The sloth crosses sideways only, so its height from before the end is part of the expected
  // place: on a background 2048 wide it stops at x = 1433.6.
  const float y = sloth.getPositionY();
  playUntilStep(game, page, 99);
  ASSERT_TRUE(page.hasGameEnded());
  game.wait(1.8f);
  EXPECT_LT(distance(sloth.getPosition(), Vec2(0.7f * page.getSfondo()->getContentSize().width, y)), 0.1f);

  // The holes of the bridge, which the planks of the last round fill.
  for (const Vec2& hole : {Vec2{678, 505}, Vec2{835, 481}, Vec2{1054, 486}, Vec2{1342, 505}}) {
    EXPECT_TRUE(std::ranges::any_of(findAll<Sprite>(*page.getSfondo()), [&](Sprite* copy) {
      return copy->getPosition() == hole && copy->isVisible() && copy->getScale() == 1 &&
             copy->getFileName().starts_with("Ord_dor_asse");
    })) << hole.x;
  }
}

}  // namespace
}  // namespace fennimo
