// The ankylosaurus's memory cards: the layout of the grid, the backs, a pair that differs, and a game whose
// data has one step only.

#include <gmock/gmock.h>

#include <set>

#include "core/SceneTypes.h"
#include "pages/dinosaurs/MemoriaAnchilosauroPage.h"
#include "support/Game.h"

namespace fennimo {
namespace {

using namespace testing;

// The one-step data further down uses this number as its key id, and the two must agree for the
// page to find its cards there.
constexpr int kKey = 14;

// The expected values are written out instead of computed. Columns are the square root rounded up
// and rowSpacing is the number of rows plus one: 10 cards need 4 columns and 3 rows, hence 4.
struct GridCase {
  int cards;
  int columns;
  int rowSpacing;  ///< The grid's height divided by this is the distance between rows.
};

class CardGrid : public TestWithParam<GridCase> {};

TEST_P(CardGrid, HasColumnsUpToTheSquareRootAndRowsSpacedAsIfTheLastWereFull) {
  const GridCase& grid = GetParam();
  const Size size{1100, 1200};
  const float column = size.width / static_cast<float>(grid.columns + 1);
  const float row = size.height / static_cast<float>(grid.rowSpacing);
  for (int index = 0; index < grid.cards; ++index) {
    // Dividing by one more than the columns or rows leaves a margin on both sides. With 10 cards
    // on 1100 by 1200, card 9 is in column 2 of 220 and row 3 of 300, so it lies at 440, 900.
    const Vec2 place = MemoriaAnchilosauroPage::gridPlace(index, grid.cards, size);
    EXPECT_FLOAT_EQ(place.x, column * static_cast<float>(index % grid.columns + 1)) << index;
    EXPECT_FLOAT_EQ(place.y, row * static_cast<float>(index / grid.columns + 1)) << index;
    // On the grid, whatever the count.
    EXPECT_LT(place.y, size.height) << index;
  }
}

// The counts cover full grids such as 9 and 16, last rows that are partly empty such as 8, 10, 14
// and 18, and a single row of 2.
INSTANTIATE_TEST_SUITE_P(Counts, CardGrid,
                         Values(GridCase{4, 2, 3}, GridCase{6, 3, 3}, GridCase{8, 3, 4}, GridCase{9, 3, 4},
                                GridCase{10, 4, 4}, GridCase{14, 4, 5}, GridCase{16, 4, 5},
                                GridCase{18, 5, 5}, GridCase{2, 2, 2}));

TEST(CardBack, IsNamedByTheCharacterEightFromTheEndOfTheCardsName) {
  // The last eight characters here are "1_01.png", so the 1 before the underscore picks the back.
  // The digits after it have no say, as the 12 in the next case shows.
  EXPECT_EQ(MemoriaAnchilosauroPage::backFileOf("card1_01.png"), "Memoria_memory_dorso01.png");
  EXPECT_EQ(MemoriaAnchilosauroPage::backFileOf("Memoria_anchilosauro_carta3_12.png"),
            "Memoria_memory_dorso03.png");
  // This name has exactly eight characters, the shortest that still holds the deciding one.
  EXPECT_EQ(MemoriaAnchilosauroPage::backFileOf("2_01.png"), "Memoria_memory_dorso02.png");
  // Too short to have that character: the first back.
  EXPECT_EQ(MemoriaAnchilosauroPage::backFileOf("a.png"), "Memoria_memory_dorso01.png");
  EXPECT_EQ(MemoriaAnchilosauroPage::backFileOf(""), "Memoria_memory_dorso01.png");
}

class MemoryCards : public Test {
 protected:
  MemoriaAnchilosauroPage& enter() {
    game.enter("Dinosaurs", kKey);
    auto* page = game.page<MemoriaAnchilosauroPage>();
    if (!page) std::abort();
    // The mascot's random idling is off so that its state changes only for what the test does,
    // which the check for INPUT_NO relies on.
    page->getMascot()->setRandomIdleEnabled(false);
    return *page;
  }

  // Two cards are a pair when they share getIdObj(). The card itself is left out by its address,
  // since it would match its own id; null means that it has no partner.
  static AssociationObject* partnerOf(const MemoriaAnchilosauroPage& page, const AssociationObject& card) {
    for (const auto& other : page.getCards()) {
      if (other != &card && other->getIdObj() == card.getIdObj()) return other;
    }
    return nullptr;
  }
  // This gives the first card with another id, so a tap on it after the given card makes a pair
  // that differs.
  static AssociationObject* strangerTo(const MemoriaAnchilosauroPage& page, const AssociationObject& card) {
    for (const auto& other : page.getCards()) {
      if (other->getIdObj() != card.getIdObj()) return other;
    }
    return nullptr;
  }

  /// Turns every pair of the round over that is still face down, waiting for the page before each.
  void solveRound(MemoriaAnchilosauroPage& page) {
    std::set<int> turned;
    // The loop runs over a copy of the list, so it stays valid if the page changes its own cards
    // while the game is waiting.
    for (const auto& card : AssociationObjects(page.getCards())) {
      // insert() reports false for an id that is already in the set, so the second card of a pair
      // is skipped and no pair is tapped twice, even while its cards are still turning.
      if (MemoriaAnchilosauroPage::isFaceUp(*card) || !turned.insert(card->getIdObj()).second) continue;
      ASSERT_TRUE(game.waitUntil([&] { return page.getTouchActive(); }));
      game.tap(*card);
      AssociationObject* partner = partnerOf(page, *card);
      ASSERT_NE(partner, nullptr);
      game.tap(*partner);
    }
  }

  Game game;
};

TEST_F(MemoryCards, DealsTheFirstStepFaceDownAndTakesTapsOnceTheCardsHaveGrown) {
  auto& page = enter();
  EXPECT_THAT(game.host.screens(), ElementsAre("MemoriaAnchilosauro Dinosaurs"));
  EXPECT_EQ(game.sounds.count("maintheme_3"), 1);
  const AssociationObjects cards = page.getCards();
  ASSERT_THAT(cards, SizeIs(6));
  for (const auto& card : cards) {
    EXPECT_FALSE(MemoriaAnchilosauroPage::isFaceUp(*card));
    EXPECT_THAT(card->getFileName(), HasSubstr("carta1_"));
    EXPECT_EQ(card->getScale(), 0);
    EXPECT_THAT(partnerOf(page, *card), NotNull());
  }
  EXPECT_FALSE(page.getTouchActive());
  // The waits add up to 2.05 s without taps and 2.15 s with them, so the page must open to taps
  // between these two moments.
  game.wait(1.05f);
  EXPECT_EQ(game.sounds.count("slide_whistle_up.mp3"), 1);
  game.wait(1);
  EXPECT_FALSE(page.getTouchActive());
  game.wait(0.1f);
  EXPECT_TRUE(page.getTouchActive());

  const Size grid = cards[0]->getParent()->getContentSize();
  EXPECT_FLOAT_EQ(grid.width, 0.55f * page.getSfondo()->getContentSize().width);
  for (int index = 0; index < 6; ++index) {
    const AssociationObject& card = *cards[index];
    EXPECT_EQ(card.getPosition(), MemoriaAnchilosauroPage::gridPlace(index, 6, grid));
    // Six cards make three columns, and a card takes 1/1.4 of its column's width. On a grid 1100
    // wide that is about 262 of 367.
    EXPECT_NEAR(card.getScale(), grid.width / (1.4f * card.getContentSize().width * 3), 1e-4f);
  }
}

TEST_F(MemoryCards, TwoCardsThatDifferRockAndTurnBackWhileTapsDoNothing) {
  auto& page = enter();
  ASSERT_TRUE(game.waitUntil([&] { return page.getTouchActive(); }));
  // The three cards are the first one, one that does not match it, and the match of that second
  // one. The third would complete a pair if its tap were taken.
  const RefPtr<AssociationObject> first = page.getCards()[0], second = strangerTo(page, *first);
  const RefPtr<AssociationObject> third = partnerOf(page, *second);

  game.tap(*first);
  EXPECT_EQ(page.getFirstCard(), first);
  // A card on its way over cannot be turned back by a second tap.
  game.tap(*first);
  game.wait(0.7f);
  EXPECT_TRUE(MemoriaAnchilosauroPage::isFaceUp(*first));
  EXPECT_LT(first->getScaleX(), 0) << "face up, a card shows its picture mirrored";
  game.tap(*first);
  EXPECT_TRUE(page.getTouchActive());

  game.tap(*second);
  EXPECT_FALSE(page.getTouchActive());
  // Two cards are already turned, so this tap must be ignored although the card would match the
  // second.
  game.tap(*third);
  game.wait(0.65f);
  EXPECT_EQ(page.getMascot()->getState(), INPUT_NO);
  // The remembered card is cleared as soon as the two have been compared, so the next tap starts a
  // new pair.
  EXPECT_EQ(page.getFirstCard(), nullptr);
  EXPECT_TRUE(MemoriaAnchilosauroPage::isFaceUp(*second));
  EXPECT_FALSE(MemoriaAnchilosauroPage::isFaceUp(*third));
  EXPECT_NE(first->getRotation(), 0);

  game.wait(1);
  // The page is still closed 1.65 s after the second card's tap and must open within the next 0.7
  // s.
  EXPECT_FALSE(page.getTouchActive());
  EXPECT_TRUE(game.waitUntil([&] { return page.getTouchActive(); }, 0.7f));
  game.wait(0.1f);
  for (const auto& card : {first, second, third}) {
    EXPECT_FALSE(MemoriaAnchilosauroPage::isFaceUp(*card));
    EXPECT_GT(card->getScaleX(), 0);
    EXPECT_EQ(card->getNumberOfRunningActions(), 0);
    EXPECT_EQ(card->getRotation(), 0);
  }
  // Two cards turned over and back make four sounds. The repeated taps on the first card and the
  // tap on the third add none.
  EXPECT_EQ(game.sounds.count("flipcard.mp3"), 4);
}

TEST_F(MemoryCards, APairStaysUpAndTheLastPairClearsTheRoundForAnotherStep) {
  auto& page = enter();
  ASSERT_TRUE(game.waitUntil([&] { return page.getTouchActive(); }));
  const RefPtr<AssociationObject> first = page.getCards()[0], partner = partnerOf(page, *first);
  game.tap(*first);
  game.tap(*partner);
  game.wait(0.65f);
  EXPECT_TRUE(MemoriaAnchilosauroPage::isFaceUp(*first));
  EXPECT_TRUE(MemoriaAnchilosauroPage::isFaceUp(*partner));
  EXPECT_FALSE(page.getTouchActive());
  game.wait(1.1f);
  EXPECT_TRUE(page.getTouchActive());

  // The copy lets the test look at these cards after the page has removed them, when getCards()
  // may no longer list them.
  const AssociationObjects roundOne = page.getCards();
  // One pair of the six cards is already up, so two pairs are left.
  for (int pair = 0; pair < 2; ++pair) {
    const auto faceDown = std::ranges::find_if(
        roundOne, [](const auto& card) { return !MemoriaAnchilosauroPage::isFaceUp(*card); });
    ASSERT_NE(faceDown, roundOne.end());
    ASSERT_TRUE(game.waitUntil([&] { return page.getTouchActive(); }));
    game.tap(**faceDown);
    game.tap(*partnerOf(page, **faceDown));
    game.wait(0.7f);
  }
  // At 3 s after the last pair the old cards have left the scene but the step is still 1. It
  // becomes 2 within the next 0.15 s.
  game.wait(2.3f);
  for (const auto& card : roundOne) EXPECT_EQ(card->getParent(), nullptr);
  EXPECT_EQ(page.getNstep(), 1);
  game.wait(0.15f);
  ASSERT_EQ(page.getNstep(), 2);
  // Round two is never the first step again.
  ASSERT_THAT(page.getCards(), Not(IsEmpty()));
  for (const auto& card : page.getCards()) EXPECT_THAT(card->getFileName(), Not(HasSubstr("carta1_")));

  solveRound(page);
  EXPECT_TRUE(game.waitUntil([&] { return game.hasReportedEnd(); }, 4));
}

TEST_F(MemoryCards, WithOneStepTheSecondRoundPlaysItAgainAndTheGameEnds) {
  // Both lists hold the same two ids, so the round has four cards in two pairs, and the only step
  // is step 1.
  game.addFixture("associationData_Dinosaurs.xml", R"(<data><key id="14" img="Memoria_anchilosauro_bg.jpg">
      <objects type="A"><object id="1" file="Memoria_anchilosauro_carta1_01.png" cat="1"/>
                        <object id="2" file="Memoria_anchilosauro_carta1_02.png" cat="2"/></objects>
      <objects type="B"><object id="1" file="Memoria_anchilosauro_carta1_01.png" cat="1"/>
                        <object id="2" file="Memoria_anchilosauro_carta1_02.png" cat="2"/></objects>
      <steps><step id="1" nslot="2"/></steps></key></data>)");
  auto& page = enter();
  for (int round = 1; round <= 2; ++round) {
    EXPECT_EQ(page.getNstep(), round);
    ASSERT_THAT(page.getCards(), SizeIs(4));
    solveRound(page);
    // The step number counts rounds played, not steps in the data: it goes on to 2 and then to 3
    // although the data has a single step.
    ASSERT_TRUE(game.waitUntil([&] { return page.getNstep() > round; }, 4));
  }
  EXPECT_TRUE(game.hasReportedEnd());
  EXPECT_TRUE(game.waitUntil([&] { return game.isShowing(scenes::kDinosaursMenu); }, 60));
}

}  // namespace
}  // namespace fennimo
