// The letter's sprouts: leaves along the written letter, watered one by one into sprouts.

#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "pages/abc/Scrivi5Page.h"
#include "players/Playthrough.h"
#include "players/TracingPlayer.h"

namespace fennimo {
namespace {

using namespace testing;

// Sets A as the letter for the tests that trace; the one that walks through the straight letters
// sets its own before each opening.
class Sprouts : public Test {
 protected:
  Sprouts() { game.letter = "A"; }

  // Returns at the moment the last stroke is written, so times measured by the caller start there.
  // The 3 s let the page get ready to be traced.
  Scrivi5Page& openAndWrite() {
    auto& page = game.open<Scrivi5Page>("ABC", 5);
    game.wait(3);
    while (!page.getTratti().empty()) traceChain(game, page);
    return page;
  }

  Game game;
};

TEST_F(Sprouts, GrowOnEveryStraightLetter) {
  for (const char letter : std::string_view("AEFHIKLMNTVWXYZ")) {
    game.letter = letter;
    game.enter("ABC", 5);
    ASSERT_TRUE(game.waitForInput());
    const auto* page = game.page<Scrivi5Page>();
    ASSERT_NE(page, nullptr) << letter;
    // Path ids count the alphabet from 1: A is 1 and Z is 26.
    EXPECT_EQ(page->getIdCurrentPercorso(), letter - 'A' + 1) << letter;
    EXPECT_EQ(playThrough(game, {"ABC", 5, scenes::kScrivi5}), "") << letter;
  }
  EXPECT_THAT(takeBadAssets(), IsEmpty());
}

TEST_F(Sprouts, PutsOneLeafOnEachPointAndSaysTheLetterAtEach) {
  auto& page = game.open<Scrivi5Page>("ABC", 5);
  // Route and number of chains are both taken before the tracing, which empties the list of
  // strokes.
  const LineePage::Chain route = page.getRoute();
  const std::size_t chains = page.getTratti().size();
  std::vector<Vec2> distinct;
  for (const Vec2& point : route) {
    // Points less than 2 apart count as one, so strokes that share a dot are expected to share its
    // leaf.
    if (std::ranges::none_of(distinct, [&](Vec2 other) { return distance(point, other) < 2; }))
      distinct.push_back(point);
  }
  // A's two legs begin on the same dot.
  ASSERT_LT(distinct.size(), route.size());
  ASSERT_EQ(page.getLeaves().size(), distinct.size());
  for (const auto& leaf : page.getLeaves()) {
    EXPECT_EQ(leaf->getScale(), 0);
    EXPECT_EQ(leaf->getChildren().front()->getOpacity(), 0);
  }

  game.wait(3);
  while (!page.getTratti().empty()) traceChain(game, page);
  // The first point of each chain is silent: 12 points in 3 chains would give 9 voices.
  EXPECT_EQ(game.sounds.count("LET_A_FON_en"), static_cast<int>(route.size() - chains));
  EXPECT_EQ(page.getSprPremio()->getOpacity(), 0) << "the letter shows once it has sprouted";
}

TEST_F(Sprouts, EndTheRoundOnceWhenTheLastSproutHasGrown) {
  auto& page = openAndWrite();
  // The copied references keep the leaves alive for the checks after the round.
  const std::vector<RefPtr<Sprite>> leaves = page.getLeaves();
  game.sounds.clear();
  float seconds = 0;
  // Time is measured in steps of 0.05 s up to the first puff, and the limit of 20 s ends the loop
  // if none comes.
  while (game.sounds.count("puff") == 0 && seconds < 20) {
    game.wait(0.05f);
    seconds += 0.05f;
  }
  // The last spray comes 1.4 s + 0.5 s a leaf after the letter is written, and its sprout takes 1.2 s or
  // more.
  EXPECT_GE(seconds, 1.4f + 0.5f * (leaves.size() - 1) + 1.2f);
  EXPECT_EQ(game.sounds.count("splash"), static_cast<int>(leaves.size()));
  for (const auto& leaf : leaves) EXPECT_EQ(leaf->getOpacity(), 0);

  ASSERT_TRUE(game.waitUntil([&] { return page.hasGameEnded(); }, 15));
  // Time for a second ending to show itself, which the count of puffs would then reveal.
  game.wait(3);
  EXPECT_EQ(game.sounds.count("puff"), 1);
  EXPECT_TRUE(game.hasReportedEnd());
  EXPECT_EQ(page.getGun()->getOpacity(), 0);
}

}  // namespace
}  // namespace fennimo
