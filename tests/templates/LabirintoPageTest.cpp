/*
 * Builds small maze levels as XML text, shows them in a simulated game and checks how the paths,
 * blocks, characters, hints and steps behave. The strings from path() and object() nest inside
 * level(), and the fixture's open() wraps the levels in a data file and shows a TestMaze. Tests of
 * the layout look at the page right after open(), while tests that drag start with openAndWait(),
 * which returns once input and blocks are ready. Time passes only through the game object's waits,
 * and TestMaze lists the end events in the order in which they arrive.
 */
#include <gmock/gmock.h>

#include "core/GameManager.h"
#include "players/MazePlayer.h"
#include "templates/LabirintoFormaBasePage.h"

namespace fennimo {
namespace {

using namespace testing;

/// `cells` are pairs of digits, column then row: "00 10 11".
std::string path(int id, std::string_view cells) {
  std::string xml = fmt::format(R"(<percorso id="{}" colorPercorso="FF8000" atlas="skin_CERCHIO_Farm"
                                    skinPersonaggio="border collie" imgPremio="btnok.png">)",
                                id);
  // Each cell takes three characters, two digits and a space, so "00 10 11" is read at 0, 3 and 6.
  // An empty string gives a path without cells.
  for (std::size_t i = 0; i < cells.size(); i += 3)
    xml += fmt::format(R"(<casella c="{}" r="{}"/>)", cells[i], cells[i + 1]);
  return xml + "</percorso>";
}

/// An object of its own category, whose target stands in the last column.
std::string object(int row, std::string_view target = "btncancel.png") {
  // The category follows from the row, so object(0) has category 1 and object(1) category 2, and
  // objects of different rows share neither place nor category.
  return fmt::format(R"(<oggetto imgA="btnok.png" imgB="{}" c="5" r="{}" cat="{}"/>)", target, row, row + 1);
}

std::string level(int id, int diff, int nCat, const std::string& paths,
                  const std::string& objects = object(0) + object(1)) {
  return fmt::format(
      R"(<livello id="{}" diff="{}" nCat="{}"><percorsi>{}</percorsi><oggetti>{}</oggetti></livello>)", id,
      diff, nCat, paths, objects);
}

/// The middle of a cell of the 6 x 4 grid in a window of 1280 x 720.
Vec2 cell(int column, int row) { return {128 + (column + 0.5f) * 1088 / 6, 36 + (row + 0.5f) * 153}; }

// Works on raw and counted pointers alike. The tolerance absorbs the rounding in cell().
MATCHER_P(IsAt, place, "") { return distance(arg->getPosition(), place) < 0.01f; }

/// Writes down how its levels end.
struct TestMaze : LabirintoFormaBasePage {
  using LabirintoFormaBasePage::nextStep;

  void eventPercorsoEnded(BruminoObject* character) override {
    events.push_back(fmt::format("path {}", character->getIdPercorso()));
  }
  // Unlike the path event above, this one still runs the base version, without which the tests
  // that wait for the game's end would see only the record.
  void eventLevelEnded() override {
    events.push_back("level");
    LabirintoFormaBasePage::eventLevelEnded();
  }

  std::vector<std::string> events;
};

class ShapeMaze : public Test {
 protected:
  /// Opens a maze with a step for each of `diffs`.
  void open(const std::string& levels, std::vector<int> diffs = {1}) {
    std::string steps;
    // Steps are numbered from 1 in the order of `diffs`: {0, 0, 1} gives steps 1 and 2 of
    // difficulty 0 and step 3 of difficulty 1.
    for (int id = 1; int diff : diffs) steps += fmt::format(R"(<step id="{}" diff="{}"/>)", id++, diff);
    // The page is created without arguments, so the file, the game name and the key must be in
    // place before it. "Test" matches the end of the file name, and 1 the key's id.
    game.addFixture(
        "LabirintoData_Test.xml",
        fmt::format(R"(<data><key id="1" r="4" c="6" mode="forma"><steps>{}</steps>{}</key></data>)", steps,
                    levels));
    GameManager::sharedInstance().setGameName("Test");
    GameManager::sharedInstance().setKey(1);
    page = game.show(create<TestMaze>());
  }

  void openAndWait(const std::string& levels) {
    open(levels);
    for (BruminoObject* character : page->getPersonaggiList()) character->setRandomIdleEnabled(false);
    // Blocks are waited for only if input came. A failed assertion leaves this function alone, and
    // the calling test runs on.
    ASSERT_TRUE(game.waitForInput() && waitForBlocks(game, *page));
  }

  /// The numbers of the path pieces on the page, in walking order.
  std::string pieces() const {
    std::string numbers;
    for (const Sprite* sprite : page->childrenOfType<Sprite>()) {
      // The piece's number is the eighth character of the file name, and at() throws if a name is
      // shorter.
      if (const std::string& file = sprite->getFileName(); file.starts_with("path_")) numbers += file.at(7);
    }
    return numbers;
  }

  // The index counts the blocks still listed, so the same index can name another block after one
  // has been cleared.
  LabirintoObject& block(int index) { return *page->getObjectsListA().at(index); }
  BruminoObject* character(int index) { return page->getPersonaggiList().at(index); }

  Game game;
  TestMaze* page = nullptr;
};

// Piece 5 runs along a column and 6 along a row. Of the bends, 1 joins column + 1 with row - 1, 2
// column - 1 with row - 1, 3 column - 1 with row + 1, and 4 column + 1 with row + 1. In the first
// route, cell 10 is entered from 00 and left for 11, which gives 3.
TEST_F(ShapeMaze, APathBendsWithItsCellsAndItsCharacterFacesTheWayItLeads) {
  const struct {
    const char* cells;
    const char* pieces;
    bool facesRight;
  } cases[] = {{"00 10 11 01 02 12", "632416", true},
               {"33 23 22 32 31 21", "614236", false},
               {"40 41 42", "555", false},
               {"42 41 40", "555", false},
               {"21 11 01", "666", false}};
  for (const auto& route : cases) {
    open(level(1, 1, 0, path(1, route.cells)));
    EXPECT_EQ(pieces(), route.pieces) << route.cells;
    EXPECT_EQ(character(0)->isMirrored(), route.facesRight) << route.cells;
  }
}

TEST_F(ShapeMaze, EachPathIsBlockedByOneOfTheChosenCategories) {
  // Two of the three categories are used, one for each path. Only the inner cells carry blocks, so
  // the ends of both paths stay free.
  open(level(1, 1, 2, path(1, "00 10 20 30") + path(2, "02 12 22 32"), object(0) + object(1) + object(2)));
  const LabirintoObjects& targets = page->getObjectsListB();
  ASSERT_THAT(targets, SizeIs(2));
  ASSERT_THAT(page->getObjectsListA(),
              ElementsAre(IsAt(cell(1, 0)), IsAt(cell(2, 0)), IsAt(cell(1, 2)), IsAt(cell(2, 2))));
  // Blocks 0 and 1 lie on the first path and 2 and 3 on the second, hence i / 2.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(page->targetOf(block(i)), targets[i / 2].get());
}

TEST_F(ShapeMaze, ACharacterWaitsBeforeABlockAndWalksOnByItself) {
  openAndWait(level(1, 1, 0, path(1, "00 10 11 01")));
  clearBlock(game, *page, block(0));
  game.wait(3);
  EXPECT_THAT(character(0), IsAt(cell(1, 0)));
  EXPECT_FALSE(character(0)->getWalking());
  EXPECT_THAT(findAll<PLOVA_TouchObjectShadow>(*page), IsEmpty());

  // The first block has left the list, so index 0 is now the one on cell 11.
  clearBlock(game, *page, block(0));
  game.wait(1.7f);
  EXPECT_THAT(character(0), IsAt(cell(0, 1)));
  EXPECT_FALSE(character(0)->isMirrored());
  // Two of each for two blocks, although the character has walked three cells.
  EXPECT_EQ(game.sounds.count("cunetta_up_"), 2);
  EXPECT_EQ(game.sounds.count("detach.mp3"), 2);
  EXPECT_EQ(game.sounds.count("attach.mp3"), 2);
}

TEST_F(ShapeMaze, OneDragFreesACrossingAndTheLevelEndsOnceAfterBothArrivals) {
  // Both paths have cell 11 in the middle, so they share a single block.
  openAndWait(level(1, 1, 0, path(1, "01 11 21") + path(2, "10 11 12")));
  ASSERT_THAT(page->getObjectsListA(), SizeIs(1));
  clearBlock(game, *page, block(0));
  ASSERT_TRUE(game.waitUntil([&] { return !page->events.empty(); }));
  // The two waits bracket the end of the game: not yet 1.9 seconds after the first event, but
  // reached by 2.1.
  game.wait(1.9f);
  EXPECT_THAT(page->events, ElementsAre("path 1", "path 2", "level"));
  EXPECT_FALSE(page->hasGameEnded());
  game.wait(0.2f);
  EXPECT_TRUE(game.hasReportedEnd());
  EXPECT_TRUE(game.waitUntil([&] { return character(1)->getState() == INPUT_DANCE2; }));
}

TEST_F(ShapeMaze, AWrongTargetUpsetsOnlyTheBlocksOwnCharacterAndSendsItBack) {
  openAndWait(level(1, 1, 2, path(1, "00 10 20") + path(2, "02 12 22")));
  ASSERT_TRUE(pickUp(game, *page, block(1)));
  EXPECT_FALSE(block(1).isVisible());
  // The target of the other path's block has another category, so it is wrong for this one.
  carryTo(game, *page, *page->targetOf(block(0)));
  game.wait(0.3f);
  EXPECT_TRUE(character(1)->isIdle());
  game.wait(0.3f);
  EXPECT_EQ(character(1)->getState(), INPUT_NO);
  EXPECT_TRUE(character(0)->isIdle());

  // The first finger still holds block 1 while the second tries to carry block 0 to the last
  // column.
  game.press(cell(1, 0), 1);
  game.slide(cell(5, 0), 12, 1);
  game.release(1);
  EXPECT_THAT(page->getObjectsListA(), SizeIs(2)) << "a second finger takes nothing";

  game.release();
  game.wait(1);
  EXPECT_TRUE(block(1).isVisible());
  EXPECT_THAT(&block(1), IsAt(cell(1, 2)));
  EXPECT_THAT(character(1), IsAt(cell(0, 2)));
}

TEST_F(ShapeMaze, TheHintPulsesAroundABlocksOwnScaleAndPassesOverABusyOne) {
  openAndWait(level(1, 1, 0, path(1, "00 10 20 30")));
  const float scale = block(1).getScale();
  // A block in the middle of an action of its own counts as busy, so the hint has to choose block
  // 1.
  block(0).setScale(0.001f);
  block(0).runAction(scaleTo(5, scale));
  ASSERT_TRUE(game.waitUntil([&] { return block(1).hasAction(ActivityPage::kHintTag); }, 1.2f));
  EXPECT_FALSE(block(0).hasAction(ActivityPage::kHintTag));
  game.wait(0.2f);
  EXPECT_NEAR(block(1).getScale(), 1.1f * scale, 0.01f);

  // Picks the block up in mid-pulse, to show that the interrupted hint leaves no changed scale
  // behind.
  ASSERT_TRUE(pickUp(game, *page, block(1)));
  game.release();
  game.wait(5);
  EXPECT_FLOAT_EQ(block(0).getScale(), scale);
  EXPECT_FLOAT_EQ(block(1).getScale(), scale);
}

TEST_F(ShapeMaze, AnEasyStepIsOnlyEverTheFirstAndNoLevelComesTwice) {
  const std::string levels = level(1, 0, 0, path(1, "00 10")) + level(2, 0, 0, path(1, "00 10")) +
                             level(3, 1, 0, path(2, "00 10 20")) + level(4, 1, 0, path(3, "00 10 20"));
  // Path ids serve as labels here: 1 for both easy levels, 2 and 3 for the harder ones.
  const auto walkers = [&] {
    open(levels, {0, 0, 1, 1, 1});
    std::vector<int> ids{character(0)->getIdPercorso()};
    while (page->nextStep()) ids.push_back(character(0)->getIdPercorso());
    return ids;
  };
  // Of the two easy steps only one is played, and the third harder step finds no unused level. The
  // second visit skips the easy steps altogether, so what was played outlives the page.
  EXPECT_THAT(walkers(), AnyOf(ElementsAre(1, 2, 3), ElementsAre(1, 3, 2)));
  EXPECT_THAT(walkers(), UnorderedElementsAre(2, 3));
  EXPECT_EQ(pieces(), "666") << "only the last level is on stage";
  EXPECT_THAT(findAll<BruminoObject>(*page), SizeIs(1));
  // One block on the middle cell and two targets.
  EXPECT_THAT(findAll<LabirintoObject>(*page), SizeIs(3));
}

TEST_F(ShapeMaze, UnsoundLevelsCanStillBeFinished) {
  const std::string sound = path(1, "00 10 20 30");
  // In order: no path at all, paths of no cell and of one, a cell outside the grid, an odd id on a
  // route that turns back and jumps, an id used twice, fewer categories than paths, no objects, an
  // object outside the grid, and a missing picture.
  const std::string levels[] = {
      level(1, 1, 0, ""),
      level(1, 1, 0, sound + path(2, "") + path(3, "02")),
      level(1, 1, 0, sound + path(2, "02 09 03")),
      level(1, 1, 0, path(99, "00 10 00 33")),
      level(1, 1, 0, sound + path(1, "02 12 22")),
      level(1, 1, 1, sound + path(2, "02 12 22")),
      level(1, 1, 0, sound, ""),
      level(1, 1, 0, sound, object(0) + object(9)),
      level(1, 1, 0, sound, object(0) + object(1, "missing.png")),
  };
  for (const std::string& unsound : levels) {
    open(unsound);
    game.waitForInput();
    // The data has one step, so playing until the second means playing to the end.
    playUntilStep(game, *page, 2);
    EXPECT_TRUE(page->hasGameEnded()) << unsound;
  }
}

}  // namespace
}  // namespace fennimo
