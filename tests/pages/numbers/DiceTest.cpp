// The pigeon's dice: the numbers that the ids of a round show, and the rounds beyond the backgrounds.

#include <gmock/gmock.h>

#include <set>

#include "engine/scene/Label.h"
#include "pages/numbers/AssociationPiccionePage.h"
#include "players/AssociationPlayer.h"

namespace fennimo {
namespace {

using namespace testing;

constexpr int kKey = 14;

// The dice carry no number in the fixture's data, only ids, so the tests compare what the page
// draws on a piece and on its die with valueOf().
class Dice : public Test {
 protected:
  /// Pieces and dice of `ids`, each id its own category, and rounds of `pairs` pairs.
  AssociationPiccionePage& open(const std::vector<int>& ids, std::initializer_list<int> pairs) {
    std::string pieces, dice, corners, steps;
    // A piece and its die share the id as category, so each piece has exactly one right die when
    // the ids differ.
    for (int n = 0; int id : ids) {
      pieces += fmt::format(R"(<object id="{0}" file="associa_piccio_numero.png" cat="{0}"/>)", id);
      dice += fmt::format(R"(<object id="{0}" file="associa_piccio_tappeto.png" cat="{0}"/>)", id);
      // Three to a row, rows going down: the fifth die, n = 4, lies at x 300 + 340 = 640 and y 900
      // - 400 = 500.
      corners += fmt::format(R"(<position posX="{}" posY="{}"/>)", 300 + 340 * (n % 3), 900 - 400 * (n / 3));
      ++n;
    }
    // Step ids start at 1, so {2, 0, 1} makes steps 1, 2 and 3 with two, no and one pair.
    for (int id = 0; int count : pairs) steps += fmt::format(R"(<step id="{}" nslot="{}"/>)", ++id, count);
    game.addFixture(
        "associationData_Numbers.xml",
        fmt::format(R"(<data><key id="{}" img="associa_piccio_bg.jpg"><objects type="A">{}</objects>
                                  <objects type="B">{}</objects><positions type="B">{}</positions>
                                  <steps>{}</steps></key></data>)",
                    kKey, pieces, dice, corners, steps));
    return game.open<AssociationPiccionePage>("Numbers", kKey);
  }

  /// The picture of the dots on `die`.
  static std::string dotsOn(const AssociationObject& die) {
    const auto dots = die.childrenOfType<Sprite>();
    return dots.empty() ? "" : dots.front()->getFileName();
  }

  static std::string numberOn(const Node& piece) {
    const auto labels = piece.childrenOfType<Label>();
    return labels.empty() ? "" : labels.front()->getString();
  }

  Game game;
};

TEST_F(Dice, IdsThatAreNotARunAreNumberedByTheirRankAndEachPairAgrees) {
  auto& page = open({3, 7, 9}, {3});
  std::set<int> numbers;
  // The set shows that 1, 2 and 3 are each given once, whichever id has which. An id without a
  // number would add a 0 and fail the match.
  for (int id : {3, 7, 9}) numbers.insert(page.valueOf(id).value_or(0));
  EXPECT_THAT(numbers, ElementsAre(1, 2, 3));
  EXPECT_EQ(page.valueOf(4), std::nullopt);
  for (const auto& die : page.getAssObjectListB())
    EXPECT_EQ(dotsOn(*die), fmt::format("associa_piccio_dado_{}.png", *page.valueOf(die->getIdObj())));

  for (int left = 3; left > 0; --left) {
    const Pair pair = waitForRightPair(game, page);
    ASSERT_TRUE(pair);
    const std::string number = std::to_string(*page.valueOf(pair.object->getIdObj()));
    EXPECT_EQ(numberOn(*pair.object), number);
    ASSERT_TRUE(pickUp(game, page, *pair.object));
    EXPECT_EQ(numberOn(*page.getcurrentObj()), number);
    // Cleared after the pick-up, so that the first two sounds below come from the drop.
    game.sounds.clear();
    carryTo(game, page, *pair.target);
    game.release();
    // Asserted first because the next lines index the list.
    ASSERT_THAT(game.sounds.played(), SizeIs(Ge(2)));
    EXPECT_EQ(game.sounds.played()[0], "NUM_" + number + "_en.mp3") << "the number first";
    EXPECT_EQ(game.sounds.played()[1], "attach.mp3");
  }
}

TEST_F(Dice, PlaysOnPastARoundWithoutPairsAndPastItsFiveBackgrounds) {
  auto& page = open({1, 2, 3}, {2, 0, 1, 2, 2, 3, 2});
  // The condition does the playing: each check drags a piece to its target, until the game ends or
  // 120 seconds are up.
  ASSERT_TRUE(game.waitUntil(
      [&] {
        dragOneToItsTarget(game, page);
        return page.hasGameEnded();
      },
      120));
  std::set<std::string> backgrounds;
  for (const auto* sprite : page.getSfondo()->childrenOfType<Sprite>()) {
    if (sprite->getFileName().starts_with("associa_piccio_bg")) backgrounds.insert(sprite->getFileName());
  }
  // Seven rounds but five different pictures: the set drops repeats, so the rounds beyond the
  // fifth add none.
  EXPECT_THAT(backgrounds, SizeIs(5));
  // One number for each pair: 2 + 0 + 1 + 2 + 2 + 3 + 2 = 12, the empty round adding nothing.
  EXPECT_EQ(game.sounds.count("NUM_"), 12);
}

}  // namespace
}  // namespace fennimo
