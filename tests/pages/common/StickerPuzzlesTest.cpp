// The sticker puzzles that a world draws at random from a set of its keys, and those of them that the world's
// mascot watches: each puzzle's base under its pieces, a wrong drop, the second half of the pieces, the end.

#include <gmock/gmock.h>

#include <glm/common.hpp>
#include <set>

#include "PLOVA/controls/PLOVA_SkeletonNode.h"
#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "pages/dinosaurs/PuzzleCuccioloPage.h"
#include "pages/dinosaurs/PuzzleOlorititanPage.h"
#include "pages/savanna/PuzzleAvvoltoioPage.h"
#include "players/AssociationPlayer.h"

namespace fennimo {
namespace {

using namespace testing;

// One draw set: the keys from menuKey to menuKey + count - 1, so menu key 30 with a count of 10
// covers 30 to 39. The base and its anchor are read just by the WatchedPuzzles tests; a set that
// is used for drawing alone can leave them empty.
struct Puzzles {
  std::string world;
  int menuKey;
  int count;         ///< Keys from the menu's on.
  std::string base;  ///< Its file, with "{}" for the key.
  Vec2 anchor;
};

std::string nameOf(const TestParamInfo<Puzzles>& info) { return info.param.world; }

const Puzzles kCub{"Dinosaurs", 20, 3, "", {}};
const Puzzles kOlorotitan{"Dinosaurs", 30, 10, "Puzzle_olorititan_base{}.png", {0, 1}};
const Puzzles kVulture{"Savana", 16, 7, "puzzle_avvoltoio_puz_base_{}.png", {0.5f, 0.5f}};

int drawnKey() { return GameManager::sharedInstance().getKey(); }

// Gives the first sprite whose file name matches exactly, or null, so a caller has to check the
// result before using it.
Sprite* spriteOf(const Node& parent, const std::string& file) {
  for (Sprite* sprite : parent.childrenOfType<Sprite>()) {
    if (sprite->getFileName() == file) return sprite;
  }
  return nullptr;
}

// The corners start inside out, low at 1e5 and high at -1e5, so the first box replaces both and
// each later one can just widen them. Boxes from 10 to 40 and from 30 to 90 give 10 to 90. An
// empty list would leave the corners inside out and give a negative size.
Rect unionOf(const AssociationObjects& markers) {
  Vec2 low{1e5f, 1e5f}, high{-1e5f, -1e5f};
  for (const auto& marker : markers) {
    const Rect box = marker->getBoundingBox();
    low = glm::min(low, box.origin);
    high = glm::max(high, Vec2{box.maxX(), box.maxY()});
  }
  return {low, Size{high.x - low.x, high.y - low.y}};
}

class DrawnPuzzles : public TestWithParam<Puzzles> {};

TEST_P(DrawnPuzzles, EveryKeyOfTheSetComesUpAndTheGameGoesByIt) {
  const Puzzles& puzzles = GetParam();
  Game game;
  std::set<int> drawn;
  // The draw is random, so the number of visits is bounded: a set of 3 keys gets at most 90. The
  // loop stops as soon as each key has come up, and a key still missing by then shows in the
  // comparison of the two sets below.
  for (int visit = 0; visit < 30 * puzzles.count && std::ssize(drawn) < puzzles.count; ++visit) {
    // Drops the screens reported by earlier visits, since the check below expects exactly one.
    game.host.forgetCalls();
    auto& page = game.open<AssociationPuzzleStickerPage>(puzzles.world, puzzles.menuKey);
    // Read after the page is opened, because the key that counts is the one drawn for this visit
    // and not the menu's.
    const int key = drawnKey();
    drawn.insert(key);
    EXPECT_THAT(game.host.screens(), ElementsAre(fmt::format("Puzzle Sticker {} {}", key, puzzles.world)));
    EXPECT_GE(page.getAssObjectListB().size(), 2u) << key;
  }
  std::set<int> all;
  for (int key = puzzles.menuKey; key < puzzles.menuKey + puzzles.count; ++key) all.insert(key);
  EXPECT_EQ(drawn, all);
  EXPECT_THAT(takeBadAssets(), IsEmpty());
}

// Two of the sets share the world Dinosaurs, and test names must differ within a suite, so the
// menu key is appended: Dinosaurs20 and Dinosaurs30.
INSTANTIATE_TEST_SUITE_P(, DrawnPuzzles, Values(kCub, kOlorotitan, kVulture), [](const auto& info) {
  return info.param.world + std::to_string(info.param.menuKey);
});

class WatchedPuzzles : public TestWithParam<Puzzles> {
 protected:
  MascotTangramPage& open() {
    auto& page = game.open<MascotTangramPage>(GetParam().world, GetParam().menuKey);
    // With the random idle turns off, a state read later in a test comes from the game's own
    // reactions.
    page.getMascot()->setRandomIdleEnabled(false);
    return page;
  }

  Game game;
};

TEST_P(WatchedPuzzles, EachBaseLiesUnderItsPieces) {
  const Puzzles& puzzles = GetParam();
  std::set<int> seen;
  for (int visit = 0; visit < 30 * puzzles.count && std::ssize(seen) < puzzles.count; ++visit) {
    auto& page = open();
    const int key = drawnKey();
    // A key that was drawn before has already been measured, so its visit counts towards the limit
    // and nothing else.
    if (!seen.insert(key).second) continue;
    // The pattern comes from the test's parameter and is not known at compile time, hence
    // fmt::runtime. For key 31 the olorititan's gives Puzzle_olorititan_base31.png.
    const Sprite* base = spriteOf(*page.getSfondo(), fmt::format(fmt::runtime(puzzles.base), key));
    ASSERT_TRUE(base) << key;
    EXPECT_EQ(base->getAnchorPoint(), puzzles.anchor);
    const Rect covered = unionOf(page.getAssObjectListB()), shown = base->getBoundingBox();
    // Each edge is compared by itself, so a base of the right size that lies shifted fails as well
    // as one that is too small. Three units of slack are allowed.
    for (const auto& [piecesEdge, baseEdge] : {std::pair{covered.minX(), shown.minX()},
                                               {covered.maxX(), shown.maxX()},
                                               {covered.minY(), shown.minY()},
                                               {covered.maxY(), shown.maxY()}}) {
      EXPECT_NEAR(piecesEdge, baseEdge, 3) << key;
    }
  }
}

TEST_P(WatchedPuzzles, APieceHeldOverTheWrongPlaceMakesTheMascotSayNo) {
  auto& page = open();
  const Pair wrong = waitForWrongPair(game, page);
  ASSERT_TRUE(wrong);
  ASSERT_TRUE(pickUp(game, page, *wrong.object));
  carryTo(game, page, *wrong.target);
  // The piece is still held during this wait: the mascot has to object to the hovering, before any
  // drop. The release comes after the check.
  game.wait(0.6f);
  EXPECT_EQ(page.getMascot()->getState(), INPUT_NO);
  game.release();
}

TEST_P(WatchedPuzzles, TheSecondHalfWaitsOffStageAndComesAboveTheBar) {
  auto& page = open();
  const AssociationObjects pieces = page.getAssObjectListA();
  // Half the pieces, rounded down but never none: 7 pieces offer 3 at first, and a single piece is
  // offered at once.
  const std::size_t offered = std::max<std::size_t>(1, pieces.size() / 2);
  for (std::size_t i = 0; i < pieces.size(); ++i)
    EXPECT_EQ(pieces[i]->getParent() != nullptr, i < offered) << i;

  // Plays until the first half is placed, counting on the list to lose each piece that reaches its
  // target. With 7 pieces and 3 offered it stops when 4 are left, which are the ones that waited.
  while (page.getAssObjectListA().size() > pieces.size() - offered) {
    ASSERT_TRUE(waitForRightPair(game, page));
    dragOneToItsTarget(game, page);
    game.step();
  }
  const auto onPage = page.childrenOfType<Sprite>();
  // Another picture on the page has the same ending, so it is ruled out by its full name. The
  // pieces are then compared with the bar by their place in the page's list of sprites, where a
  // later place means above.
  const auto bar = std::ranges::find_if(onPage, [](const Sprite* sprite) {
    return sprite->getFileName().ends_with("_barra.png") && sprite->getFileName() != "puz_cli_barra.png";
  });
  ASSERT_NE(bar, onPage.end());
  for (const auto& piece : page.getAssObjectListA())
    EXPECT_GT(std::ranges::find(onPage, piece.get()), bar) << "under the bar";
}

TEST_P(WatchedPuzzles, AtTheEndOnlyTheFigureStaysAndTheMascotDances) {
  auto& page = open();
  // Noted before play starts, for the end event checked at the bottom has to name this key.
  const int key = drawnKey();
  while (!page.hasGameEnded()) {
    ASSERT_TRUE(waitForRightPair(game, page));
    dragOneToItsTarget(game, page);
    game.step();
  }
  game.wait(1.1f);
  for (const auto& node : page.getSfondo()->getChildren()) {
    // The mascot is skipped before the cast below, which takes every other child of the background
    // for a sprite without checking.
    if (node.get() == page.getMascot()) continue;
    const bool figure = static_cast<Sprite&>(*node).getFileName().find("fig") != std::string::npos;
    EXPECT_EQ(node->getOpacity(), figure ? 255 : 0) << static_cast<Sprite&>(*node).getFileName();
  }
  EXPECT_THAT(page.getMascot()->getState(), AnyOf(INPUT_DANCE1, INPUT_DANCE2));
  EXPECT_EQ(game.sounds.count("puff.mp3"), 1);
  EXPECT_THAT(game.host.events(), Contains(fmt::format("PuzzleEnd {}|{}||0", GetParam().world, key)));
}

// The cub's set is left out, as it names no base to look for. The two worlds differ, so the world
// alone is enough for a name.
INSTANTIATE_TEST_SUITE_P(, WatchedPuzzles, Values(kOlorotitan, kVulture), nameOf);

}  // namespace
}  // namespace fennimo
