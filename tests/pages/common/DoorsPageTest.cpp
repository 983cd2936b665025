/*
 * Plays four door games on a simulated stage and checks how doors, hints and rounds behave. Shared
 * tests run on all four pages; two pages then get the tests of mixing, and the other two the test
 * of targets that change their picture. A test opens its page, lets game time pass and reads the
 * page's lists, with the player helpers making the moves. An object behind a closed door cannot be
 * picked up, so a tap and a short wait come before each drag.
 */
#include "pages/common/DoorsPage.h"

#include <gmock/gmock.h>

#include "pages/common/MixingPage.h"
#include "players/AssociationPlayer.h"

namespace fennimo {
namespace {

using namespace testing;

struct DoorGame {
  std::string world;
  int key;
  std::string screen;
};

const DoorGame kCow{"Farm", 3, "MuccaColore Farm"}, kDog{"Farm", 9, "CaneLogica Farm"},
    kCook{"Restaurant", 4, "Cuoco Restaurant"}, kHedgehog{"Restaurant", 12, "Logica Cuoco Restaurant"};

// Generic, so that it takes the parameter info of whichever suite uses it; kCow becomes "Farm3".
const auto nameOf = [](const auto& game) { return game.param.world + std::to_string(game.param.key); };

class Doors : public TestWithParam<DoorGame> {
 protected:
  // The mixing tests ask for MixingPage to reach the hat; the other tests need no more than
  // DoorsPage.
  template <class Page = DoorsPage>
  Page& open() {
    return game.open<Page>(GetParam().world, GetParam().key);
  }

  /// Fails on a door that shows both its pictures or neither.
  static std::vector<int> openDoors(const DoorsPage& page) {
    // A picture that is partly transparent counts as not shown, so call this only once a tapped
    // door has had time to change.
    const auto shows = [](const Node& leaf) { return leaf.isVisible() && leaf.getOpacity() == 255; };
    std::vector<int> numbers;
    for (int i = 0; const auto& door : page.getDoors()) {
      EXPECT_NE(shows(*door.closed), shows(*door.open)) << "door " << i;
      if (shows(*door.open)) numbers.push_back(i);
      ++i;
    }
    return numbers;
  }

  // Looks through the needed objects only, and gives null when none of them runs an action with
  // the hint tag.
  static AssociationObject* hinted(const DoorsPage& page) {
    for (const auto& object : page.getAssObjectListA()) {
      if (object->hasAction(ActivityPage::kHintTag)) return object;
    }
    return nullptr;
  }

  /// Opens a door and drags what lies behind it to its target.
  void matchOne(DoorsPage& page) {
    // A failed ASSERT leaves this helper but not the test that called it, so callers check the
    // outcome themselves.
    const Pair pair = waitForRightPair(game, page);
    ASSERT_TRUE(pair);
    // The tap lands on the door in front of the object and opens it; the pause lets it finish
    // before the finger comes down again.
    game.tap(*pair.object);
    game.wait(0.2f);
    ASSERT_TRUE(pickUp(game, page, *pair.object));
    carryTo(game, page, *pair.target);
    game.release();
  }

  Game game;
};

TEST_P(Doors, OneIsOpenAtATimeAndAllCloseForTheNextRound) {
  auto& page = open();
  EXPECT_THAT(game.host.screens(), ElementsAre(GetParam().screen));
  game.wait(4);
  // Door 2 comes twice in a row: tapping the place of a door that is already open must leave it
  // open. The open doors read {0}, {2}, {2}, {1}.
  for (int door : {0, 2, 2, 1}) {
    game.tap(*page.getDoors()[door].closed);
    game.wait(0.2f);
    EXPECT_THAT(openDoors(page), ElementsAre(door));
  }
  ASSERT_TRUE(playUntilStep(game, page, 2));
  EXPECT_THAT(openDoors(page), IsEmpty());
}

TEST_P(Doors, AClosedDoorHidesItsObjectAndKeepsItFromTheFinger) {
  auto& page = open();
  ASSERT_TRUE(playUntilStep(game, page, 3));
  const Pair pair = waitForRightPair(game, page);
  ASSERT_TRUE(pair);
  for (const auto* list : {&page.getAssObjectListA(), &page.getAssObjectListExtra()}) {
    for (const auto& object : *list) {
      const Rect box = object->getBoundingBox();
      EXPECT_TRUE(std::ranges::any_of(page.getDoors(), [&](const auto& door) {
        const Rect cover = door.closed->getBoundingBox();
        // Two opposite corners inside the door's picture put the whole upright box inside it.
        return cover.contains(box.origin) && cover.contains({box.maxX(), box.maxY()});
      })) << object->getFileName();
    }
  }
  // The first touch meets the closed door and opens it, which is why the same touch succeeds 0.2 s
  // later.
  EXPECT_FALSE(pickUp(game, page, *pair.object));
  game.wait(0.2f);
  EXPECT_TRUE(pickUp(game, page, *pair.object));
}

TEST_P(Doors, TheHintUncoversANeededObjectUntilItIsTaken) {
  auto& page = open();
  ASSERT_TRUE(game.waitUntil([&] { return hinted(page); }, 14));
  AssociationObject* object = hinted(page);
  game.wait(0.3f);
  // Has to be an ASSERT, since the next line indexes the first open door.
  ASSERT_THAT(openDoors(page), SizeIs(1));
  EXPECT_TRUE(page.getDoors()[openDoors(page)[0]].closed->getBoundingBox().contains(object->getPosition()));
  EXPECT_EQ(game.sounds.count("sportello1.mp3"), 1);
  // The pages hint in different ways, so a smaller scale or a turn will do; 0.3 s after the start
  // one of them must show.
  EXPECT_TRUE(object->getScale() < 1 || object->getRotation() != 0);

  ASSERT_TRUE(pickUp(game, page, *object));
  EXPECT_FALSE(hinted(page));
  // Taking the object in the middle of its hint must restore it exactly, or it would be dragged
  // about shrunken or tilted.
  EXPECT_EQ(object->getScale(), 1);
  EXPECT_EQ(object->getRotation(), 0);
}

TEST_P(Doors, ThereIsNoHintAtAnObjectBehindNoDoor) {
  auto& page = open();
  // The objects of round 1 have to be listed before they can be moved away.
  ASSERT_TRUE(game.waitUntil([&] { return page.getNstep() == 1; }));
  // Far below the background, where no door covers them.
  for (const auto& object : page.getAssObjectListA()) object->placeAt({1000, -500});
  // As long as the test above allows for a hint to appear, so its absence here means something.
  EXPECT_FALSE(game.waitUntil([&] { return hinted(page); }, 14));
  EXPECT_EQ(game.sounds.count("sportello1.mp3"), 0);
}

TEST_P(Doors, NoRoundLeavesAnythingBehind) {
  auto& page = open();
  // No game has this many rounds, so the helper plays to the end; its result is ignored and the
  // next line checks the outcome.
  playUntilStep(game, page, 99);
  ASSERT_TRUE(page.hasGameEnded());
  EXPECT_THAT(findAll<AssociationObject>(page), IsEmpty());
  EXPECT_TRUE(game.waitUntil([&] { return page.getMascot()->getState() == INPUT_DANCE2; }, 12));
}

INSTANTIATE_TEST_SUITE_P(Pages, Doors, Values(kCow, kDog, kCook, kHedgehog), nameOf);

class Mixing : public Doors {
 protected:
  // Gives the first sprite in the page's tree whose file name begins with the prefix, or null.
  static Sprite* findPicture(Node& page, std::string_view prefix) {
    const auto sprites = findAll<Sprite>(page);
    const auto found = std::ranges::find_if(
        sprites, [&](Sprite* sprite) { return sprite->getFileName().starts_with(prefix); });
    return found == sprites.end() ? nullptr : *found;
  }
};

TEST_P(Mixing, ARoundIsMixedOnceHoweverLongTheMascotIsBusy) {
  auto& page = open<MixingPage>();
  game.wait(1);
  // The dance keeps the mascot busy, so the mixing at the end of the round has to wait for it.
  page.getMascot()->nextInput(INPUT_DANCE2);
  ASSERT_TRUE(game.waitUntil([&] { return page.getMascot()->getState() == INPUT_DANCE2; }));
  // Two matches use up the round's ingredients, with one sound each as they go in.
  matchOne(page);
  matchOne(page);
  ASSERT_THAT(page.getAssObjectListA(), IsEmpty());
  EXPECT_EQ(game.sounds.count("enterMinipimer.mp3"), 2);

  // A hint falls due in this time, with nothing left to hint at.
  game.sounds.clear();
  game.wait(11);
  EXPECT_THAT(game.sounds.played(), IsEmpty());

  // Lets the mascot out of its dance. The mixing that was held back must then run once: a single
  // flip and a step from 1 to 2, not one for each time it was put off.
  page.getMascot()->handleInput(INPUT_DANCE3);
  game.wait(20);
  EXPECT_EQ(game.sounds.count("flip.mp3"), 1);
  EXPECT_EQ(page.getNstep(), 2);
}

TEST_P(Mixing, IngredientsFadeInTheVesselAndAWrongOneIsRefused) {
  auto& page = open<MixingPage>();
  ASSERT_TRUE(playUntilStep(game, page, 2));
  // A random idle could otherwise replace the state that is read below.
  page.getMascot()->setRandomIdleEnabled(false);
  game.wait(2);
  // The references keep both ingredients alive after the page drops them, so that their parent and
  // opacity can still be read.
  const RefPtr<AssociationObject> wrong = page.getAssObjectListExtra().at(0);
  const RefPtr<AssociationObject> right = page.getAssObjectListA().at(0);
  game.tap(*wrong);
  game.wait(0.2f);
  ASSERT_TRUE(pickUp(game, page, *wrong));
  // The refusal comes while the object is still held over the vessel, before it is let go.
  carryTo(game, page, *page.getAssObjectListB().at(0));
  game.wait(0.6f);
  EXPECT_EQ(page.getMascot()->getState(), INPUT_NO);
  game.release();

  matchOne(page);
  matchOne(page);
  // The wrong ingredient leaves first. The right one is still whole 0.6 s later and gone after
  // another 0.5 s, so it fades out within that half second.
  ASSERT_TRUE(game.waitUntil([&] { return !wrong->getParent(); }, 3));
  game.wait(0.6f);
  EXPECT_TRUE(right->getParent() && right->getOpacity() == 255);
  game.wait(0.5f);
  EXPECT_TRUE(!right->getParent() && right->getOpacity() == 0);
}

TEST_P(Mixing, TheHatShowsEachRoundsColourAndTheToolStaysInTheHand) {
  auto& page = open<MixingPage>();
  const skeleton::AnimationNode& skeleton = *page.getMascot()->getSkeleton();
  // Only kCow and kCook run this test, so the key alone tells which tool to look for.
  const Sprite* tool =
      findPicture(page, GetParam().key == kCow.key ? "col_mucche_mestolo" : "col_cuo_minipimer00");
  ASSERT_TRUE(tool);
  for (int round : {1, 2}) {
    ASSERT_TRUE(playUntilStep(game, page, round));
    // Gives the hat time to take on the colour of the new round.
    game.wait(2.1f);
    EXPECT_EQ(page.getHat()->getFileName(), page.getAssObjectListB().at(0)->getFileName());
    EXPECT_TRUE(page.getHat()->containsWorldPoint(skeleton.boneWorldPosition("CAPPELLO")));

    page.getMascot()->setRandomIdleEnabled(false);
    // The tool is measured against the hand only once the mascot stands idle, with random idles
    // off so that it stays so.
    ASSERT_TRUE(game.waitUntil([&] { return page.getMascot()->isIdle(); }));
    game.wait(0.3f);
    EXPECT_TRUE(tool->isVisible() && tool->containsWorldPoint(skeleton.boneWorldPosition("MANO DESTRA")));
  }
}

INSTANTIATE_TEST_SUITE_P(Pages, Mixing, Values(kCow, kCook), nameOf);

using Smoke = Doors;

TEST_P(Smoke, TheRightThingTurnsItsTargetIntoWhatComesAfter) {
  auto& page = open();
  matchOne(page);
  EXPECT_EQ(game.sounds.count("puff.mp3"), 1);
  game.wait(1);
  for (const auto& target : page.getAssObjectListB()) {
    // One match is done, so the first object left in the list tells which target still waits. Any
    // other target must already show its "_dopo.png" picture, at full opacity.
    const bool waits = page.getAssObjectListA().at(0)->belongsWith(*target);
    // The qualified call asks Sprite itself for the name of its picture.
    EXPECT_EQ(target->Sprite::getFileName().ends_with("_dopo.png"), !waits);
    EXPECT_EQ(target->getOpacity(), 255);
  }
}

INSTANTIATE_TEST_SUITE_P(Pages, Smoke, Values(kDog, kHedgehog), nameOf);

}  // namespace
}  // namespace fennimo
