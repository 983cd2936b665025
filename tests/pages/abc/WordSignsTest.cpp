// The word on signs, and the row that is put in order by dragging sideways.

#include <gmock/gmock.h>

#include "PLOVA/host/Localization.h"
#include "engine/base/Log.h"
#include "pages/abc/Parole2Page.h"
#include "players/Playthrough.h"
#include "players/ReorderPlayer.h"

namespace fennimo {
namespace {

using namespace testing;

// The key the signs page is opened by, both in game.enter and in the playthrough.
constexpr int kKey = 13;

class WordSignsIn : public TestWithParam<std::string_view> {};

// Each audio language is a case of its own. For each letter the page is entered afresh, played to
// its end by playThrough, and then judged by the sounds it made.
TEST_P(WordSignsIn, AreSortedAndClimbedByTheCharacter) {
  const std::string language(GetParam());
  Game game({.language = language});
  // English goes through the whole alphabet, the other languages through three letters only.
  for (char letter : GetParam() == "en" ? std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZ") : "BMT") {
    game.letter = letter;
    game.enter("ABC", kKey);
    ASSERT_NE(game.page<Parole2Page>(), nullptr) << letter;
    const auto& page = *game.page<Parole2Page>();
    // The number of signs and the word are copied before the game is played, so that the checks
    // after it need nothing from the page.
    const int signs = std::ssize(page.getRow().getPieces());
    const std::string word = page.getWord().getKey();
    // Entering the page and the letter before it have left sounds of their own, which would spoil
    // the count of hops below.
    game.sounds.clear();
    EXPECT_EQ(playThrough(game, {"ABC", kKey, scenes::kParole2, ""}), "") << letter;
    // The number of signs also sets the number of hops: a word with 5 signs has 4 hops in a round,
    // 12 in three rounds.
    EXPECT_THAT(signs, AllOf(Ge(4), Le(Parole2Page::kMostSigns))) << word;
    // Three rounds, each climbed from the first sign to the last.
    EXPECT_EQ(game.sounds.count("saltello_boing"), 3 * (signs - 1)) << word;
    EXPECT_THAT(game.sounds.played(), Contains(fmt::format("{}_{}.mp3", word, language)));
  }
  // Asked once after the last letter, so a bad asset met with any of them fails the language.
  EXPECT_THAT(takeBadAssets(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, WordSignsIn, ValuesIn(kAudioLanguages),
                         [](const auto& info) { return std::string(info.param); });

/// A row of `n` bare pieces, one a hundred pixels across, each at its place.
ReorderRow rowOf(Node& parent, int n) {
  // With n = 3 the middles stand at x 50, 150 and 250. The pieces stay children of the parent.
  ReorderRow row;
  for (int i = 0; i < n; ++i) {
    auto piece = create<Sprite>();
    piece->setContentSize({100, 100});
    piece->setPosition(100 * i + 50, 50);
    // The tag is the place where the piece belongs, so a right row of three reads 0, 1, 2 and any
    // other order shows in tagsOf.
    piece->setTag(i);
    row.add(*parent.addChild(piece));
  }
  return row;
}

// Follows the order of the row's list and not the positions on screen, which differ after a
// shuffle with Placing::Later.
std::vector<int> tagsOf(const ReorderRow& row) {
  std::vector<int> tags;
  for (const auto& piece : row.getPieces()) tags.push_back(piece->getTag());
  return tags;
}

TEST(ReorderRow, ShufflesARightRowIntoAWrongOrderButLeavesFewerThanTwoAsTheyAre) {
  Game game;
  const auto parent = create<Node>();
  // No pieces or a single one have no wrong order, so shuffle has to come back with the row still
  // solved instead of looking for one.
  for (int n : {0, 1}) {
    ReorderRow row = rowOf(*parent, n);
    row.shuffle(ReorderRow::Placing::Later);
    EXPECT_TRUE(row.isSolved()) << n;
  }
  // There are n! - 1 wrong orders: 1 for two pieces, 5 for three and 5039 for seven. So 300 rounds
  // can show them all for the small rows, while for seven the test asks only for many different
  // ones.
  for (int n : {2, 3, 7}) {
    std::set<std::vector<int>> orders;
    for (int round = 0; round < 300; ++round) {
      ReorderRow row = rowOf(*parent, n);
      row.shuffle(ReorderRow::Placing::Later);
      EXPECT_FALSE(row.isSolved()) << n;
      // Left for the page to move.
      for (const auto& piece : row.getPieces()) EXPECT_EQ(piece->getPosition().x, 100 * piece->getTag() + 50);
      orders.insert(tagsOf(row));
    }
    // Every order but the right one comes up.
    if (n < 7)
      EXPECT_EQ(orders.size(), n == 2 ? 1u : 5u);
    else
      EXPECT_GT(orders.size(), 200u);
  }
}

TEST(ReorderRow, LetsPiecesThatLookAlikeStandAtEachOthersPlaces) {
  Game game;
  const auto parent = create<Node>();
  std::set<std::vector<int>> orders;
  for (int round = 0; round < 300; ++round) {
    ReorderRow row = rowOf(*parent, 3);
    // The last two look alike.
    row.setAlike([](const Node& a, const Node& b) { return a.getTag() > 0 && b.getTag() > 0; });
    // The rule for alike pieces is set before the shuffle, which has to count 0, 2, 1 as solved
    // too. Of the six orders of three pieces, four are left.
    row.shuffle(ReorderRow::Placing::Later);
    EXPECT_FALSE(row.isSolved());
    orders.insert(tagsOf(row));
  }
  // Neither the right order nor the one with the two swapped, which reads the same.
  EXPECT_THAT(orders, UnorderedElementsAre(ElementsAre(1, 0, 2), ElementsAre(1, 2, 0), ElementsAre(2, 0, 1),
                                           ElementsAre(2, 1, 0)));
}

Parole2Page& pageReadyToDrag(Game& game) {
  game.letter = "B";
  auto& page = game.open<Parole2Page>("ABC", kKey);
  // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void. On a
  // timeout the test goes on with the page as it is.
  EXPECT_TRUE(game.waitUntil([&] { return page.getTouchEnabled(); }, 12));
  return page;
}

// A bounding box is in the coordinates of the parent, so it is the parent that turns its middle
// into a world point. The piece must therefore have a parent.
Vec2 middleOf(const Node& piece) {
  return piece.getParent()->convertToWorldSpace(piece.getBoundingBox().middle());
}

// Compares addresses, not tags, and gives -1 for a piece that is not in the row.
int placeOf(const ReorderRow& row, const Node& piece) {
  for (int place = 0; place < std::ssize(row.getPieces()); ++place) {
    if (row.getPieces()[place] == &piece) return place;
  }
  return -1;
}

TEST(WordSigns, WaitUntilTheCharacterIsBackAndHeedOnlyTheFingerThatHoldsASign) {
  Game game;
  game.letter = "B";
  auto& page = game.open<Parole2Page>("ABC", kKey);
  const ReorderRow& row = page.getRow();
  // Pressed while touch is still off: no sign may be taken, which a negative getHeld shows.
  game.press(middleOf(*row.getPieces()[0]));
  game.step();
  EXPECT_LT(row.getHeld(), 0);
  // Lifted before the wait, so that the presses below begin with no finger down.
  game.release();
  ASSERT_TRUE(game.waitUntil([&] { return page.getTouchEnabled(); }, 12));

  Node& first = *row.getPieces()[0];
  Node& second = *row.getPieces()[1];
  const Vec2 secondAt = second.getPosition();
  // Finger 0 holds the first sign. Finger 1 then presses the second and pulls 300 pixels to the
  // left, which may neither move that sign nor change the one that is held.
  game.press(middleOf(first), 0);
  game.press(middleOf(second), 1);
  game.move(middleOf(second) - Vec2{300, 0}, 1);
  game.step(3);
  EXPECT_EQ(row.getHeld(), 0);
  EXPECT_EQ(second.getPosition(), secondAt);
  // Lifting the finger that holds nothing must not drop the sign under the other one.
  game.release(1);
  game.step(3);
  EXPECT_EQ(row.getHeld(), 0);
  game.release(0);
  game.step();
  EXPECT_LT(row.getHeld(), 0);
}

TEST(WordSigns, SwapOnePlaceAFrameAndPutTheSignBackOnItsPlaceWhereverItIsLetGo) {
  Game game;
  auto& page = pageReadyToDrag(game);
  const ReorderRow& row = page.getRow();
  const int n = std::ssize(row.getPieces());
  Node& first = *row.getPieces()[0];
  const float y = middleOf(first).y;
  game.press(middleOf(first));
  // The finger jumps at once to 2 pixels from the right edge and 100 pixels above the row, past
  // all the places between.
  game.move({page.getScreenSize().width - 2, y + 100});
  // The sign follows the finger sideways only and keeps the height of its row.
  EXPECT_EQ(first.getPosition().y, row.getPlaces().at(0).y);
  // The frame of the move has made the first swap.
  for (int place = 1; place < n; ++place) {
    // getHeld is a place and not a fixed sign, so it grows with each swap. In a row of five it
    // reads 1, 2, 3 and 4 on successive frames, although the finger is already beyond the last
    // place.
    EXPECT_EQ(row.getHeld(), place);
    EXPECT_EQ(placeOf(row, first), place);
    game.step();
  }
  EXPECT_EQ(game.sounds.count("tap2_fase1"), n - 1);
  // Further frames with the finger at the edge must not push the sign past the last place.
  game.step(5);
  EXPECT_EQ(row.getHeld(), n - 1);

  // Let go well short of the last place, but not so far as to pass the sign before it.
  const float width = row.getPlaces().at(n - 1).x - row.getPlaces().at(n - 2).x;
  // Places are in the coordinates of the signs' parent and the finger is in world ones, hence the
  // conversion. With places 200 pixels apart the finger ends 80 pixels left of the last place and
  // 20 above it.
  game.move(first.getParent()->convertToWorldSpace(row.getPlaces().at(n - 1) - Vec2{0.4f * width, -20}));
  game.step();
  game.release();
  // The sign gets 0.2 s to glide home and a small margin, since the check below asks for the exact
  // place.
  game.wait(0.2f + 0.05f);
  EXPECT_EQ(first.getPosition(), row.getPlaces().at(n - 1));
  EXPECT_EQ(placeOf(row, first), n - 1);
}

/// The letters world with only `word`, which the signs take.
void giveOnlyTheWord(Game& game, std::string_view word) {
  // To be called before the page is opened, which takes its word from this dictionary. The letter
  // has to be the first of the word, or the word would not be found under it.
  game.letter = word.substr(0, 1);
  game.addFixture("dizionarioData.xml", fmt::format(R"(<data><parole language="en">
    <parola key="{0}" val="{0}" cat="3" mp3="1"/></parole><nomi><nome key="13" val="{1}"/></nomi></data>)",
                                                    word, word.substr(0, 1)));
}

TEST(WordSigns, ReadRightWithTwinLettersEitherWayRound) {
  Game game;
  giveOnlyTheWord(game, "APPLE");
  auto& page = game.open<Parole2Page>("ABC", kKey);
  ASSERT_TRUE(game.waitUntil([&] { return page.getTouchEnabled(); }, 12));
  const ReorderRow& row = page.getRow();
  // The second P where the first belongs.
  sortRow(game, row, {0, 2, 1, 3, 4});
  // The tags differ from 0, 1, 2, 3, 4, yet the row still reads APPLE, because tags 1 and 2 are
  // both a P.
  EXPECT_THAT(tagsOf(row), ElementsAre(0, 2, 1, 3, 4));
  // Touch goes off when the row is accepted as right.
  EXPECT_FALSE(page.getTouchEnabled());
  game.wait(4);
  // One round only: five signs give four hops.
  EXPECT_EQ(game.sounds.count("saltello_boing"), 4) << "the character hops along the word";
}

TEST(WordSigns, WithoutASignForEveryLetterTheGameEnds) {
  Game game;
  giveOnlyTheWord(game, "APPLE");
  // An empty fixture spoils the picture of one sign. The row then stays empty instead of showing
  // the word with a gap.
  game.addFixture("Parole_2_cartello03.png", "");
  auto& page = game.open<Parole2Page>("ABC", kKey);
  EXPECT_THAT(page.getRow().getPieces(), IsEmpty());
  // The end may have been reported while the page was opening, so that is asked first and only
  // otherwise waited for.
  EXPECT_TRUE(game.hasReportedEnd() || game.waitUntil([&] { return game.hasReportedEnd(); }, 20));
  EXPECT_THAT(takeBadAssets(), Contains("Parole_2_cartello03.png"));
}

}  // namespace
}  // namespace fennimo
