// The giraffe's balance: how many blocks a round has, how they are split, which block a finger takes, and a
// level check that must lead on only once.

#include <gmock/gmock.h>

#include <set>

#include "pages/savanna/LogicaGiraffaPage.h"
#include "players/Playthrough.h"
#include "support/Game.h"

namespace fennimo {
namespace {

using namespace testing;
using Side = LogicaGiraffaPage::Side;

constexpr int kKey = 12;

Vec2 middleOf(const Node& node) { return node.convertToWorldSpace(node.getContentSize().middle()); }
bool isStill(const Node& node) { return node.getNumberOfRunningActions() == 0; }

struct Range {
  int from, to;
  std::set<int> totals;
};

TEST(GiraffeTotal, IsEvenFromTwoToTenAndARangeOfOneValueIsItsStart) {
  const Range kRanges[] = {
      {2, 4, {2, 4}}, {1, 30, {2, 4, 6, 8, 10}},  // held to what the platforms hold
      {4, -1, {4}},                               // "counter" with one value
      {5, -1, {6}},                               // nor does an odd one alone draw for ever
      {7, 7, {8}},    {9, 12, {10}},
      {6, 3, {6}},
  };
  for (const Range& range : kRanges) {
    std::set<int> drawn;
    for (int draw = 0; draw < 200; ++draw) drawn.insert(LogicaGiraffaPage::drawTotal(range.from, range.to));
    EXPECT_EQ(drawn, range.totals) << range.from << " to " << range.to;
  }
}

class GiraffeBalance : public Test {
 protected:
  LogicaGiraffaPage& openStill() {
    auto& page = game.open<LogicaGiraffaPage>("Savana", kKey);
    page.getMascot()->setRandomIdleEnabled(false);
    EXPECT_TRUE(game.waitUntil([&] { return isResting(page); }));
    return page;
  }
  /// The blocks have fallen and the scale has tilted.
  static bool isResting(const LogicaGiraffaPage& page) {
    for (const Side side : {Side::kLeft, Side::kRight}) {
      if (!isStill(*page.getPlatform(side))) return false;
      if (!std::ranges::all_of(page.getBlocks(side), [](const auto& block) { return isStill(*block); })) {
        return false;
      }
    }
    return page.getPlatform(Side::kLeft)->getPosition().y != page.getPlatform(Side::kRight)->getPosition().y;
  }
  static Side heavier(const LogicaGiraffaPage& page) {
    return page.getBlocks(Side::kLeft).size() > page.getBlocks(Side::kRight).size() ? Side::kLeft
                                                                                    : Side::kRight;
  }
  static Side other(Side side) { return side == Side::kLeft ? Side::kRight : Side::kLeft; }
  /// Takes the top block of `from` and lets it go on the other platform.
  void carryAcross(LogicaGiraffaPage& page, Side from) {
    game.press(middleOf(*page.getBlocks(from).back()));
    game.slide(page.dropPoint(other(from)));
    game.release();
  }
  /// Carries blocks from the heavier platform until only one more is needed.
  void carryUntilOneIsLeft(LogicaGiraffaPage& page) {
    auto difference = [&] {
      return std::abs(int(page.getBlocks(Side::kLeft).size()) - int(page.getBlocks(Side::kRight).size()));
    };
    while (difference() > 2) {
      carryAcross(page, heavier(page));
      game.wait(0.8f);
    }
  }

  Game game;
};

TEST_F(GiraffeBalance, EveryRoundFallsEvenAndUneven) {
  for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    Game seeded({.seed = seed});
    auto& page = seeded.open<LogicaGiraffaPage>("Savana", kKey);
    const auto left = page.getBlocks(Side::kLeft).size(), right = page.getBlocks(Side::kRight).size();
    EXPECT_EQ((left + right) % 2, 0u) << "seed " << seed;
    EXPECT_NE(left, right) << "seed " << seed;
  }
}

TEST_F(GiraffeBalance, AnyBlockOfAStackGivesItsTopAndOnlyOnceTheTopIsStill) {
  auto& page = openStill();
  const Side from = heavier(page);
  // The block must land on a stack that has a block at rest.
  if (page.getBlocks(other(from)).empty()) {
    carryAcross(page, from);
    game.wait(0.8f);
  }
  ASSERT_GE(page.getBlocks(from).size(), 2u);
  const RefPtr<Sprite> top = page.getBlocks(from).back();
  game.press(middleOf(*page.getBlocks(from).front()));
  EXPECT_EQ(page.getDraggedBlock(), top.get());
  game.slide(page.dropPoint(other(from)));
  game.release();
  ASSERT_EQ(page.getBlocks(other(from)).back(), top) << "it has landed on the other platform";
  ASSERT_FALSE(isStill(*top));

  // The carried block is still on its way to its slot: a finger on the stack under it takes nothing.
  game.press(middleOf(*page.getBlocks(other(from)).front()));
  EXPECT_EQ(page.getDraggedBlock(), nullptr);
  game.release();
  game.wait(0.3f);
  game.press(middleOf(*page.getBlocks(other(from)).front()));
  EXPECT_EQ(page.getDraggedBlock(), top.get());
  game.release();
}

TEST_F(GiraffeBalance, ABlockLetGoFarAwayGoesBackAndTheScaleStays) {
  auto& page = openStill();
  const Side from = heavier(page);
  const auto counts = std::pair(page.getBlocks(Side::kLeft).size(), page.getBlocks(Side::kRight).size());
  const Vec2 slot = page.getBlocks(from).back()->getPosition();
  const float sunk = page.getPlatform(from)->getPosition().y;
  game.press(middleOf(*page.getBlocks(from).back()));
  game.slide({slot.x, 0.95f * page.getScreenSize().height});  // straight up, away from the other platform
  game.release();
  game.wait(0.5f);
  EXPECT_EQ(std::pair(page.getBlocks(Side::kLeft).size(), page.getBlocks(Side::kRight).size()), counts);
  EXPECT_EQ(page.getBlocks(from).back()->getPosition(), slot);
  EXPECT_EQ(page.getPlatform(from)->getPosition().y, sunk);
  EXPECT_EQ(game.sounds.count("attach.mp3"), 0);
}

TEST_F(GiraffeBalance, ABlockBackInPlaceJustAfterTheCheckLeadsOnOnlyOnce) {
  auto& page = openStill();
  ASSERT_EQ(page.getNstep(), 1);
  carryUntilOneIsLeft(page);
  const Side from = heavier(page);
  carryAcross(page, from);
  ASSERT_TRUE(game.waitUntil([&] { return page.hasAction(LogicaGiraffaPage::kCheckTag); }, 2));

  // Picked up 1.3 s into the check's 1.5 s wait, and let go 0.1 s before it: the check finds the scale level,
  // and the block comes home 0.1 s after it.
  game.wait(1.3f);
  game.press(middleOf(*page.getBlocks(from).back()));
  ASSERT_NE(page.getDraggedBlock(), nullptr);
  game.wait(0.1f);
  game.release();
  game.wait(0.3f);
  EXPECT_FALSE(page.isInputEnabled()) << "the scale was level";

  game.wait(6);
  EXPECT_EQ(page.getNstep(), 2);
}

// Without its picture a platform's stack stands from the platform's middle up, its top out of reach.
TEST(GiraffeWithoutAPlatformPicture, IsPlayedToItsEndWithTouchesInsideTheWindow) {
  for (const char* file : {"Logica_giraffa_platform01.png", "Logica_giraffa_platform02.png"}) {
    Game game;
    game.addFixture(file, "no picture");
    game.open<LogicaGiraffaPage>("Savana", kKey);
    EXPECT_EQ(playToTheNextPage(game), "") << file;
  }
}

}  // namespace
}  // namespace fennimo
