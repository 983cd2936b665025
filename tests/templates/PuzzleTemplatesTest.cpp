/*
 * Plays the outline puzzle and the sticker puzzle on data that the tests write for themselves. The
 * fixture saves blank pictures and an XML of rounds and then shows the page; the tests let time
 * pass, drag pieces and check positions, opacity and counted sounds. The waits follow the lengths
 * of the templates' animations, so the two have to change together. The last suite enters worlds
 * whose data file is empty and expects them to end by themselves.
 */
#include <gmock/gmock.h>

#include "core/GameManager.h"
#include "engine/render/Image.h"
#include "players/AssociationPlayer.h"
#include "templates/AssociationPuzzleClassicPage.h"
#include "templates/AssociationPuzzleStickerPage.h"

namespace fennimo {
namespace {

using namespace testing;

/// Puzzles of the world "Test", on a background of the usual size.
class Puzzle {
 protected:
  explicit Puzzle(Size screen = {1280, 720}) : game({.size = screen}) {}

  /// Rounds of `counts` pieces, all of the size `piece`. Target n has its top-left corner at (250 n, 700).
  template <class Page>
  Page& open(std::initializer_list<int> counts, Size piece = {200, 200}) {
    Image(piece.width, piece.height, kWhite).save(game.fixtures() + "piece.png");
    Image(1000, 600, kWhite).save(game.fixtures() + "puzzle_sagoma_Test_1.png");
    std::string objects, corners, steps;
    // Needs at least one count, as std::max of an empty list is undefined. The largest round
    // decides the number of objects: {5, 1, 0, 2} gives objects 1 to 5 and four steps.
    for (int n = 1; n <= std::max(counts); ++n) {
      objects += fmt::format(R"(<object id="{0}" file="piece.png" cat="{0}"/>)", n);
      corners += fmt::format(R"(<position posX="{}" posY="700"/>)", 250 * n);
    }
    for (int id = 0; int count : counts)
      steps += fmt::format(R"(<step id="{}" nslot="{}" posFixedB="true"/>)", ++id, count);
    // Both sides get the same object list, so piece n on side A shares its category with target n
    // on side B and with no other.
    game.addFixture(
        "associationData_Test.xml",
        fmt::format(R"(<data><key id="1"><objects type="A">{0}</objects><objects type="B">{0}</objects>
                      <positions type="A"><position posX="500" posY="1000"/></positions>
                      <positions type="B">{1}</positions><steps>{2}</steps></key></data>)",
                    objects, corners, steps));
    GameManager::sharedInstance().setGameName("Test");
    GameManager::sharedInstance().setKey(1);
    return *game.show(create<Page>());
  }

  // A failed ASSERT_TRUE leaves only this helper, not the test that called it, so a loop around it
  // needs a limit of its own.
  void placeOne(AssociationPage& page) {
    ASSERT_TRUE(waitForRightPair(game, page));
    dragOneToItsTarget(game, page);
  }

  static void expectTargetsAtTheirCorners(const AssociationPage& page) {
    for (const auto& target : page.getAssObjectListB()) {
      // Adds half of a 200 by 200 piece to the corner: target 2 has its corner at (500, 700) and,
      // as y points up, its middle at (600, 600). This fits the default piece size only.
      const Vec2 middle = page.getSfondo()->convertToWorldSpace({250 * target->getIdObj() + 100, 600});
      EXPECT_LT(distance(target->finalWorldPos(), middle), 0.1f);
      EXPECT_LT(distance(target->getWorldBoundingBox().middle(), middle), 0.1f);
    }
  }

  Game game;
};

// Puzzle is no Test itself, so that it can also be joined with TestWithParam, which already brings
// one.
struct Jigsaw : Puzzle, Test {};

TEST_F(Jigsaw, PiecesBurstOutOfTheOutlineAndLieApartOnTheScreen) {
  auto& page = open<AssociationPuzzleClassicPage>({6});
  EXPECT_THAT(game.host.screens(), ElementsAre("Puzzle Classic 1 Test"));
  expectTargetsAtTheirCorners(page);
  const AssociationObjects& pieces = page.getAssObjectListA();
  game.wait(0.9f);
  for (const auto& piece : pieces) EXPECT_EQ(piece->getPosition(), Vec2(500, 300));

  game.wait(1.7f);
  // The screen less half a piece on each side, with 0.1 to spare: x from 100 to 1180, y from 100
  // to 620.
  const Rect whereTheyFit{{99.9f, 99.9f}, {1080.2f, 520.2f}};
  for (const auto& piece : pieces) {
    const Vec2 middle = piece->getWorldBoundingBox().middle();
    EXPECT_TRUE(whereTheyFit.contains(middle));
    EXPECT_GT(distance(middle, {500, 1000}), 349) << "too near the outline's position";
    for (const auto& other : pieces) {
      if (other == piece) continue;
      EXPECT_GT(distance(middle, other->getWorldBoundingBox().middle()), 112);
    }
  }
}

TEST_F(Jigsaw, PiecesLargerThanTheScreenStillStartTheRound) {
  auto& page = open<AssociationPuzzleClassicPage>({3}, {1280, 800});
  game.wait(2.6f);
  ASSERT_THAT(page.getAssObjectListA(), SizeIs(3));
  // A piece of 1280 by 800 fits nowhere on this screen, so the middle is the place left for all
  // three.
  for (const auto& piece : page.getAssObjectListA())
    EXPECT_LT(distance(piece->getWorldBoundingBox().middle(), {640, 360}), 1);
}

TEST_F(Jigsaw, LoosePiecesVanishDuringADragAndSlotsShowOnceFilled) {
  auto& page = open<AssociationPuzzleClassicPage>({3});
  const auto opacityIs = [](int opacity) {
    return Each(Truly([=](const Node* piece) { return piece->getOpacity() == opacity; }));
  };
  const auto slotsShown = [&] { return std::ranges::count_if(page.getAssObjectListB(), &Node::isVisible); };

  // The piece is let go in a corner, away from its target, so all three must come back and no slot
  // may be filled.
  const Pair wrong = waitForWrongPair(game, page);
  ASSERT_TRUE(wrong && pickUp(game, page, *wrong.object));
  game.move({1250, 20});
  game.wait(0.25f);
  EXPECT_THAT(page.getAssObjectListA(), opacityIs(0));
  game.release();
  game.wait(0.5f);
  EXPECT_THAT(page.getAssObjectListA(), AllOf(SizeIs(3), opacityIs(255)));
  EXPECT_EQ(slotsShown(), 0);

  placeOne(page);
  game.wait(0.3f);
  EXPECT_THAT(page.getAssObjectListA(), AllOf(SizeIs(2), opacityIs(255)));
  EXPECT_EQ(slotsShown(), 1);
  EXPECT_EQ(game.sounds.count("detach.mp3"), 2);
  EXPECT_EQ(game.sounds.count("attach.mp3"), 1);
}

struct Stickers : Puzzle, Test {};

std::vector<AssociationObject*> inTray(const AssociationPage& page) {
  return page.childrenOfType<AssociationObject>();
}

TEST_F(Stickers, EachRoundLaysItsPatchesAndOffersHalfOfItsStickersAtATime) {
  auto& page = open<AssociationPuzzleStickerPage>({5, 1, 0, 2});
  EXPECT_THAT(game.host.screens(), ElementsAre("Puzzle Sticker 1 Test"));
  std::vector<int> offered;
  for (int round = 0; !page.hasGameEnded() && offered.size() < 10;) {
    // round keeps the step seen last, so the corners are checked when a new round begins, not
    // after each sticker.
    if (std::exchange(round, page.getNstep()) != page.getNstep()) expectTargetsAtTheirCorners(page);
    EXPECT_EQ(page.getSfondo()->childrenOfType<AssociationObject>().size(), page.getAssObjectListA().size());
    offered.push_back(std::ssize(inTray(page)));
    placeOne(page);
  }
  // A round comes in two batches, the smaller first: 5 stickers come as 2 and then 3, which counts
  // down as 2, 1 and 3, 2, 1. The round of 0 is passed over, and 2 come as 1 and 1. That makes
  // five batches, as many as there are whistles.
  EXPECT_THAT(offered, ElementsAre(2, 1, 3, 2, 1, /* the single one */ 1, /* the last round */ 1, 1));
  EXPECT_EQ(game.sounds.count("slide_whistle_up.mp3"), 5);
  EXPECT_THAT(findAll<AssociationObject>(page), IsEmpty());
}

struct TrayCase {
  const char* name;
  Size screen, sticker;
  float width;   ///< Of the sticker in the tray.
  float margin;  ///< From its middle to the screen's right edge.
};

struct StickerTray : Puzzle, TestWithParam<TrayCase> {
  // GetParam is static and its value is set before the fixture is built, so it works here although
  // Puzzle is constructed before TestWithParam.
  StickerTray() : Puzzle(GetParam().screen) {}
};

TEST_P(StickerTray, FitsItsStickersAndSpacesThemEvenly) {
  Image(100, 360, kWhite).save(game.fixtures() + "puz_cli_barra.png");
  auto& page = open<AssociationPuzzleStickerPage>({4}, GetParam().sticker);
  game.wait(0.9f);
  EXPECT_THAT(inTray(page), Each(Property(&Node::getScale, 0)));
  game.wait(0.7f);
  // Two of the 4 stickers are out and share the height of 720, so their middles are at 180 and
  // 540. std::exchange gives the current y and moves it on for the next one.
  for (float y = 180; const auto* sticker : inTray(page)) {
    EXPECT_NEAR(sticker->getBoundingBox().size.width, GetParam().width, 0.1f);
    EXPECT_NEAR(sticker->getPositionX(), GetParam().screen.width - GetParam().margin, 0.1f);
    EXPECT_EQ(sticker->getPositionY(), std::exchange(y, y + 360));
  }
}

// The tighter limit decides the width: 0.85 * 200 is 170, but a square sticker would then be 170
// high, so it gets 0.18 * 720, which is 129.6. The sticker of 80 by 40 is not enlarged to fill the
// tray.
INSTANTIATE_TEST_SUITE_P(Shapes, StickerTray,
                         Values(TrayCase{"Wide", {1280, 720}, {400, 200}, 0.85f * 200, 100},
                                TrayCase{"Square", {1280, 720}, {400, 400}, 0.18f * 720, 100},
                                TrayCase{"SmallKeepsTheBackgroundsScale", {1280, 720}, {80, 40}, 50, 100},
                                TrayCase{
                                    "ExtraWideScreen", {1560, 720}, {400, 200}, 0.75f * 260, 0.55f * 260}),
                         [](const auto& test) { return test.param.name; });

class Unplayable : public TestWithParam<std::pair<const char*, int>> {};

TEST_P(Unplayable, ItCelebratesAndLeavesBeforeItHasBalloons) {
  const auto [world, key] = GetParam();
  Game game;
  game.addFixture(fmt::format("associationData_{}.xml", world), "");
  game.enter(world, key);
  EXPECT_TRUE(game.hasReportedEnd());
  EXPECT_TRUE(game.waitUntil([&] { return !game.page<AssociationPage>(); }));
}

// Every index but 0 is named Stickers, so a third value would need a name of its own: test names
// must be unique.
INSTANTIATE_TEST_SUITE_P(, Unplayable, Values(std::pair{"PuzzleColors", 1}, std::pair{"Farm", 13}),
                         [](const auto& test) { return test.index == 0 ? "Jigsaw" : "Stickers"; });

}  // namespace
}  // namespace fennimo
