/*
 * Follows the farm's poultry game, in which chicks are dragged to targets that carry an animated
 * bird each, from the entrance to the closing dance. The fixture opens the page, finds a target's
 * bird and can wait for the birds to calm down, which the tests of their reactions need first.
 * Which bird is shown is told by comparing slot outlines in the rest pose with those of a freshly
 * made skeleton. The remaining tests step the clock to just before and just after a movement is
 * due and compare positions, parents and sounds.
 */
#include <gmock/gmock.h>

#include "engine/scene/Director.h"
#include "pages/farm/AssociationPolliFormaPage.h"
#include "players/AssociationPlayer.h"

namespace fennimo {
namespace {

using namespace testing;

constexpr int kPoultry = 8;

using Outlines = std::vector<std::vector<Vec2>>;

/// Every slot's outline in the rest pose, which tells one skeleton and skin from another.
Outlines restingOutlines(skeleton::AnimationNode& skeleton) {
  // Without mixing, clearing the tracks leaves no blend from the last animation in the outlines.
  // This stops what the skeleton was playing, so anything about the bird's movement has to be
  // checked beforehand.
  skeleton.setMixDuration(0);
  for (int track = 0; track < 8; ++track) skeleton.clearTrack(track);
  Outlines outlines;
  for (std::string_view slot : skeleton.slotNames()) outlines.push_back(skeleton.slotOutline(slot));
  return outlines;
}

// Makes a new mascot for comparison: "ROMBO" with "gallo" loads `skin_ROMBO_Farm.skel` and its
// atlas in that skin. The mascot lasts only until the outlines have been copied out.
Outlines outlinesOf(const std::string& shape, const std::string& skin) {
  const std::string file = "skin_" + shape + "_Farm";
  return restingOutlines(*makeMascot(file + ".skel", file + ".atlas", skin)->getSkeleton());
}

class PoultryShapes : public Test {
 protected:
  AssociationPolliFormaPage& open() { return game.open<AssociationPolliFormaPage>("Farm", kPoultry); }

  // Throws where the page's own lookup gives null, so it must not be used on a target that is
  // meant to have no bird.
  static BruminoObject& birdOf(const AssociationObject& target) {
    BruminoObject* bird = AssociationPolliFormaPage::birdOf(target);
    if (!bird) throw std::runtime_error("a target without its bird");
    return *bird;
  }

  /// Waits until every bird stands still and keeps it from pulling faces.
  void calmBirds(const AssociationPage& page) {
    // Both conditions are needed: the target may still be rising while its bird is idle, and the
    // bird may be moving on a target at rest.
    ASSERT_TRUE(game.waitUntil([&] {
      return std::ranges::all_of(page.getAssObjectListB(), [](const auto& target) {
        return target->getNumberOfRunningActions() == 0 && birdOf(*target).isIdle();
      });
    }));
    for (const auto& target : page.getAssObjectListB()) birdOf(*target).setRandomIdleEnabled(false);
  }

  Game game;
};

TEST_F(PoultryShapes, ChicksHopInFromTheRightAndBirdsRiseFromBehindTheTrough) {
  game.enter("Farm", kPoultry);
  auto& page = *game.page<AssociationPolliFormaPage>();
  EXPECT_THAT(game.host.screens(), ElementsAre("PolliForma Farm"));
  const AssociationObjects chicks = page.getAssObjectListA();
  ASSERT_THAT(chicks, SizeIs(2));
  // The chicks start wholly to the right of the window.
  for (const auto& chick : chicks) EXPECT_GE(chick->getWorldBoundingBox().minX(), winSize().width);
  for (const auto& target : page.getAssObjectListB()) {
    EXPECT_EQ(target->getOpacity(), 0);
    // A target's middle is at least half its height below zero, so nothing of it shows above the
    // lower edge.
    EXPECT_LE(target->getPositionY(), -target->getContentSize().height / 2);
    const BruminoObject& bird = birdOf(*target);
    EXPECT_EQ(bird.getPosition(), target->getContentSize().middle());
    EXPECT_EQ(bird.getScale(), 0.25f);
  }

  // The last of the two chicks starts 0.2 s after the first and makes six hops of 0.25 s, so it
  // lands at 1.7 s. The checks fall at 1.6 s and 1.75 s.
  game.wait(0.2f + 6 * 0.25f - 0.1f);
  EXPECT_NE(chicks.back()->getPosition(), chicks.back()->getFinalPos()) << "the last chick is still hopping";
  game.wait(0.15f);
  for (const auto& chick : chicks) EXPECT_EQ(chick->getPosition(), chick->getFinalPos());
  // Six hops for each of two chicks make twelve sounds.
  EXPECT_EQ(game.sounds.count("Pulcino_Boing.mp3"), 6 * chicks.size());
  game.wait(0.3f);
  for (const auto& target : page.getAssObjectListB()) EXPECT_EQ(target->getPosition(), target->getFinalPos());
}

TEST_F(PoultryShapes, EachTargetGetsTheBirdOfItsHighestShapeOrNone) {
  // The duck's skeleton is missing; the last target has a category that no bird has.
  game.addFixture("skin_QUADRATO_Farm.skel", "");
  // Four chicks and four targets in a fixed order. The first target has the categories 3 and 1 and
  // must get the bird of 3, the higher one.
  game.addFixture("associationData_Farm.xml", R"(<data><key id="8" img="for_polli_bg.jpg">
      <objects type="A"><object id="1" file="for_polli_pulcino_circle1.png" cat="1"/>
                        <object id="2" file="for_polli_pulcino_rhombus1.png" cat="2"/>
                        <object id="3" file="for_polli_pulcino_square1.png" cat="4"/>
                        <object id="4" file="for_polli_pulcino_circle2.png" cat="5"/></objects>
      <objects type="B"><object id="1" file="for_polli_posto.png" cat="3,1"/>
                        <object id="2" file="for_polli_posto.png" cat="2"/>
                        <object id="3" file="for_polli_posto.png" cat="4"/>
                        <object id="4" file="for_polli_posto.png" cat="5"/></objects>
      <positions type="A"><position posX="420" posY="240"/><position posX="820" posY="240"/>
                          <position posX="1220" posY="240"/><position posX="1620" posY="240"/></positions>
      <positions type="B"><position posX="360" posY="700"/><position posX="790" posY="700"/>
                          <position posX="1220" posY="700"/><position posX="1650" posY="700"/></positions>
      <steps><step id="1" nslot="4" random="false" posFixedB="true"/></steps>
      </key></data>)");
  auto& page = open();
  const AssociationObjects targets = page.getAssObjectListB();
  ASSERT_THAT(targets, SizeIs(4));
  EXPECT_EQ(restingOutlines(*birdOf(*targets[0]).getSkeleton()), outlinesOf("TRIANGOLO", "tacchino"));
  EXPECT_EQ(restingOutlines(*birdOf(*targets[1]).getSkeleton()), outlinesOf("ROMBO", "gallo"));
  // If the two birds had the same outlines, the two comparisons above would prove nothing.
  EXPECT_NE(outlinesOf("TRIANGOLO", "tacchino"), outlinesOf("ROMBO", "gallo"));
  // A bird whose skeleton is missing is still there, but without slots; a target without a bird
  // has no child at all.
  EXPECT_THAT(birdOf(*targets[2]).getSkeleton()->slotNames(), IsEmpty());
  EXPECT_THAT(targets[3]->getChildren(), IsEmpty());

  // The target without a bird takes its chick and refuses the others like any other.
  game.wait(3);
  // The one chick of category 5, which fits the target without a bird.
  AssociationObject& odd = *objectWithId(page.getAssObjectListA(), 4);
  ASSERT_TRUE(pickUp(game, page, *objectWithId(page.getAssObjectListA(), 1)));
  carryTo(game, page, *targets[3]);
  // Held over the target for longer than a bird needs to refuse, which must do no harm where there
  // is none.
  game.wait(1.2f);
  game.release();
  game.wait(1);
  ASSERT_TRUE(pickUp(game, page, odd));
  carryTo(game, page, *targets[3]);
  game.release();
  // Of four chicks three are left: the wrong one went back and the right one was taken.
  EXPECT_THAT(page.getAssObjectListA(), SizeIs(3));
  // A matched chick is moved five target widths to the right and a twentieth of the target's
  // height down. Here the target is 28 wide and 400 high, which makes 140 and -20.
  EXPECT_EQ(odd.getPosition(), targets[3]->getPosition() + Vec2(5 * 28, -0.05f * 400));
  playUntilStep(game, page, 99);
  EXPECT_TRUE(page.hasGameEnded());
}

TEST_F(PoultryShapes, AWrongChickMakesOnlyThatBirdShakeItsHead) {
  auto& page = open();
  calmBirds(page);
  const Pair wrong = waitForWrongPair(game, page);
  ASSERT_TRUE(wrong && pickUp(game, page, *wrong.object));
  EXPECT_FALSE(wrong.object->isVisible());
  EXPECT_EQ(game.sounds.count("detach.mp3"), 1);
  carryTo(game, page, *wrong.target);
  game.wait(0.6f);
  // Expects the refusal from the bird under the held chick and from no other. This relies on the
  // birds having been calmed, as a random idle move would also change a state.
  for (const auto& target : page.getAssObjectListB())
    EXPECT_EQ(birdOf(*target).getState(), target == wrong.target ? INPUT_NO : INPUT_IDLE);
  game.release();
  game.wait(1);
  EXPECT_TRUE(wrong.object->isVisible());
  EXPECT_EQ(wrong.object->getPosition(), wrong.object->getFinalPos());
  EXPECT_THAT(page.getAssObjectListA(), SizeIs(2));
}

TEST_F(PoultryShapes, AMatchedChickGoesDownWithItsBirdAndTheNextRoundWaitsForThem) {
  auto& page = open();
  calmBirds(page);
  const AssociationObjects targets = page.getAssObjectListB();
  // Keeps the chicks alive once the page has dropped them, so that their missing parents can be
  // checked.
  std::vector<RefPtr<AssociationObject>> chicks;
  float matchedAt = 0;
  // `left` counts the chicks before the match: with 2 the list shrinks to 1 and the first match
  // sound is heard, with 1 it shrinks to 0 and the second is.
  for (int left = 2; left > 0; --left) {
    const Pair pair = waitForRightPair(game, page);
    ASSERT_TRUE(pair && pickUp(game, page, *pair.object));
    chicks.push_back(pair.object);
    carryTo(game, page, *pair.target);
    game.release();
    ASSERT_THAT(page.getAssObjectListA(), SizeIs(left - 1));
    EXPECT_EQ(game.sounds.count("attach.mp3"), 3 - left);
    EXPECT_EQ(birdOf(*pair.target).getState(), INPUT_HAPPY2);

    const Size size = pair.target->getContentSize();
    EXPECT_EQ(pair.object->getPosition(),
              pair.target->getPosition() + Vec2(5 * size.width, -0.05f * size.height));
    EXPECT_TRUE(pair.object->isVisible());
    EXPECT_EQ(pair.object->getLocalZOrder(), 0) << "behind the trough";
    // Overwritten in each turn, so after the loop it is the height of the chick matched last.
    matchedAt = pair.object->getPositionY();
  }

  // Counted from the last match: at 2.4 s the chick has not moved, at 3.55 s birds and chicks are
  // gone but the round is still the first, and at 3.75 s the second has begun.
  game.wait(2.4f);
  EXPECT_EQ(chicks.back()->getPositionY(), matchedAt) << "the last chick has not gone down yet";
  game.wait(1.15f);
  for (const auto& target : targets) EXPECT_FALSE(target->getParent());
  for (const auto& chick : chicks) EXPECT_FALSE(chick->getParent());
  EXPECT_EQ(page.getNstep(), 1);
  game.wait(0.2f);
  EXPECT_EQ(page.getNstep(), 2);
}

TEST_F(PoultryShapes, TheHenComesUpToDanceWhenAllHaveGone) {
  auto& page = open();
  // There is no mascot during play; the hen is made when the game ends.
  EXPECT_FALSE(page.getMascot());
  playUntilStep(game, page, 99);
  ASSERT_TRUE(page.hasGameEnded());
  EXPECT_THAT(findAll<AssociationObject>(page), IsEmpty());
  ASSERT_TRUE(page.getMascot());
  EXPECT_TRUE(game.waitUntil([&] { return page.getMascot()->getState() == INPUT_DANCE2; }, 12));
  game.wait(1);
  EXPECT_EQ(page.getMascot()->getPosition(), Vec2(1050, 750));
  // Has to be the last check, since taking the outlines stops her dance.
  EXPECT_EQ(restingOutlines(*page.getMascot()->getSkeleton()), outlinesOf("CERCHIO", "gallina bianca"));
}

}  // namespace
}  // namespace fennimo
