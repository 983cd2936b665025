// The cage animals: letter cards that open the cages of the animals whose names they begin.

#include <gmock/gmock.h>

#include <set>

#include "core/dictionary/Spelling.h"

#include "engine/scene/Label.h"
#include "pages/abc/Special3Page.h"
#include "players/AssociationPlayer.h"

namespace fennimo {
namespace {

using namespace testing;

constexpr int kKey = 29;
// Tags of a cage's children. Both fronts are there all the time, and their opacity tells which one
// is seen.
constexpr int kClosedFront = 1, kOpenFront = 2, kAnimal = 3;

/// Three letters, of which two have an animal.
constexpr std::string_view kTwoAnimals = R"(<data><parole language="en">
  <parola key="ANT" val="Ant" cat="3" mp3="1"/><parola key="BALL" val="Ball" cat="1" mp3="1"/>
  <parola key="CAT" val="Cat" cat="3" mp3="1"/></parole>
  <nomi><nome key="1" val="Ada"/><nome key="2" val="Bob"/><nome key="3" val="Cleo"/></nomi></data>)";

// A card without a label gives an empty string, so comparing it with a letter fails instead of
// crashing.
std::string letterOn(const Node& card) {
  const auto labels = card.childrenOfType<Label>();
  return labels.empty() ? "" : labels.front()->getString();
}

class CageAnimals : public Test {
 protected:
  /// Rounds of `pairs` cards and cages, on the pack's pictures.
  Special3Page& open(std::initializer_list<int> pairs) {
    // Index 0 holds the cards and index 1 the cages, which match through an equal cat. The file
    // has as many of each as the largest round needs, so {2, 3} writes three cards and three
    // cages, at x 400, 800 and 1200, and two steps with 2 and 3 slots. The list must not be empty,
    // because std::max needs an element.
    std::string objects[2], places[2], steps;
    for (int n = 1; n <= std::max(pairs); ++n) {
      objects[0] += fmt::format(R"(<object id="{0}" file="Special_3_cartellino.png" cat="{0}"/>)", n);
      objects[1] += fmt::format(R"(<object id="{0}" file="Special_3_gabbia_1.png" cat="{0}"/>)", n);
      places[0] += fmt::format(R"(<position posX="{}" posY="235"/>)", 400 * n);
      places[1] += fmt::format(R"(<position posX="{}" posY="860"/>)", 400 * n);
    }
    for (int id = 0; int count : pairs) steps += fmt::format(R"(<step id="{}" nslot="{}"/>)", ++id, count);
    game.addFixture("associationData_ABC.xml",
                    fmt::format(R"(<data><key id="{}" img="Special_3_bg.jpg">
                                  <objects type="A">{}</objects><objects type="B">{}</objects>
                                  <positions type="A">{}</positions><positions type="B">{}</positions>
                                  <steps>{}</steps></key></data>)",
                                kKey, objects[0], objects[1], places[0], places[1], steps));
    return game.open<Special3Page>("ABC", kKey);
  }

  Game game;
};

TEST_F(CageAnimals, EachCardHasAnotherLetterAndItsCageAnAnimalOfThatLetter) {
  auto& page = open({3, 3});
  EXPECT_THAT(game.host.screens(), ElementsAre("Special3 ABC"));
  for (int step = 1; step <= 2; ++step) {
    ASSERT_TRUE(game.waitUntil([&] { return page.getNstep() == step; }, 4));
    const auto& letters = page.getLetters();
    ASSERT_THAT(letters, SizeIs(3));
    EXPECT_THAT(std::set(letters.begin(), letters.end()), SizeIs(3));
    // The cards and cages need this time to reach their places and sizes, which are compared
    // below.
    game.wait(1.6f);
    for (int i = 0; i < 3; ++i) {
      // Until a pair is matched, the two lists and the letters run in parallel: card i, cage i and
      // letter i belong together.
      const AssociationObject& card = *page.getAssObjectListA()[i];
      const AssociationObject& cage = *page.getAssObjectListB()[i];
      EXPECT_EQ(letterOn(card), letters[i]);
      const auto* animal = cage.getChildByTag<Sprite>(kAnimal);
      ASSERT_NE(animal, nullptr);
      EXPECT_THAT(animal->getFileName(), StartsWith("obj_" + asciiLower(letters[i])));
      // Three pairs are shown at three quarters of their size; the next test shows that two pairs
      // keep full size.
      EXPECT_FLOAT_EQ(card.getScale(), 0.75f);
      EXPECT_FLOAT_EQ(cage.getScale(), 0.75f);
      EXPECT_EQ(card.getPosition(), card.getFinalPos());
    }
    while (!page.getAssObjectListA().empty() && waitForRightPair(game, page)) dragOneToItsTarget(game, page);
  }
}

TEST_F(CageAnimals, ACardOpensItsCageAndTheAnimalJumpsOutSayingItsName) {
  game.addFixture("dizionarioData.xml", std::string(kTwoAnimals));
  auto& page = open({2, 2});
  // A random face could replace the state that the wrong cage is expected to cause.
  page.getMascot()->setRandomIdleEnabled(false);
  game.wait(1.6f);
  EXPECT_FLOAT_EQ(page.getAssObjectListB().front()->getScale(), 1) << "two cages are shown at full size";
  EXPECT_EQ(game.sounds.count("slide_whistle_up.mp3"), 1);

  const Pair wrong = waitForWrongPair(game, page);
  ASSERT_TRUE(wrong && pickUp(game, page, *wrong.object));
  // The card itself is hidden during a drag. What moves with the finger is a copy, which must
  // carry the same letter.
  EXPECT_FALSE(wrong.object->isVisible());
  EXPECT_EQ(letterOn(*page.getcurrentObj()), letterOn(*wrong.object));
  EXPECT_EQ(game.sounds.count("detach.mp3"), 1);
  carryTo(game, page, *wrong.target);
  // The mascot shakes its head while the card is still held over the wrong cage, so its state is
  // read before the release.
  game.wait(0.6f);
  EXPECT_EQ(page.getMascot()->getState(), INPUT_NO);
  game.release();
  game.wait(1);

  const Pair right = waitForRightPair(game, page);
  ASSERT_TRUE(right);
  AssociationObject& cage = *right.target;
  // The counted reference keeps the card alive after the match, so that its missing parent can be
  // checked.
  const RefPtr<AssociationObject> card = right.object;  // the page lets go of it
  // Taken before the match, because the cage steps aside when it opens.
  const float cageX = cage.getPositionX();
  // Each letter of this dictionary has a single animal, so the letter on the card settles which
  // name must be heard.
  const std::string voice = letterOn(*card) == "A" ? "ANT_en.mp3" : "CAT_en.mp3";
  ASSERT_TRUE(pickUp(game, page, *card));
  carryTo(game, page, cage);
  // The match counts as soon as the card is over its cage: the card is gone, the fronts have
  // changed and the name has sounded before the finger is lifted.
  EXPECT_EQ(card->getParent(), nullptr);
  EXPECT_EQ(cage.getChildByTag<Node>(kClosedFront)->getOpacity(), 0);
  EXPECT_EQ(cage.getChildByTag<Node>(kOpenFront)->getOpacity(), 255);
  EXPECT_EQ(game.sounds.count(voice), 1);
  EXPECT_EQ(game.sounds.count("attach.mp3"), 1);
  game.release();
  game.wait(0.6f);
  const Node& animal = *cage.getChildByTag<Node>(kAnimal);
  EXPECT_EQ(animal.getLocalZOrder(), 1);
  // The animal ends up to the right of its cage, past the edge at 1.0 of the width, while the cage
  // moves left by a tenth of the background's width.
  EXPECT_FLOAT_EQ(animal.getPositionX(), 1.2f * cage.getContentSize().width);
  EXPECT_NEAR(cage.getPositionX(), cageX - 0.1f * page.getSfondo()->getContentSize().width, 0.01f);

  // The last card sends the cages away and brings the next round.
  game.sounds.clear();
  dragOneToItsTarget(game, page);
  game.wait(1.5f);
  EXPECT_EQ(game.sounds.count("flip.mp3"), 1);
  // The round number changes between 1.5 and 2.3 s after the last match, once the cages have
  // started to leave.
  EXPECT_EQ(page.getNstep(), 1);
  game.wait(0.8f);
  EXPECT_EQ(page.getNstep(), 2);
  game.wait(0.5f);
  // Two cards and two cages of the new round make four; any cage left from the first would raise
  // the count.
  EXPECT_THAT(page.getSfondo()->childrenOfType<AssociationObject>(), SizeIs(4)) << "the old cages are gone";
}

TEST_F(CageAnimals, ACardWigglesAsAHint) {
  auto& page = open({2});
  ASSERT_TRUE(game.waitUntil(
      [&] {
        return std::ranges::any_of(page.getAssObjectListA(),
                                   [](const auto& card) { return card->hasAction(ActivityPage::kHintTag); });
      },
      5));
  // The wiggle has begun but the bell has not rung yet: it follows within the next 0.2 s.
  EXPECT_EQ(game.sounds.count("ding.mp3"), 0);
  game.wait(0.2f);
  EXPECT_EQ(game.sounds.count("ding.mp3"), 1);
}

TEST_F(CageAnimals, PairsBeyondTheLettersWithAnimalsLeaveTheRound) {
  game.addFixture("dizionarioData.xml", std::string(kTwoAnimals));
  auto& page = open({4});
  // Of the three letters B has no animal, so four pairs shrink to two. The surplus cards and cages
  // must leave the background as well as the lists, hence four objects in all.
  EXPECT_THAT(page.getLetters(), UnorderedElementsAre("A", "C"));
  EXPECT_THAT(page.getAssObjectListA(), SizeIs(2));
  EXPECT_THAT(page.getAssObjectListB(), SizeIs(2));
  EXPECT_THAT(page.getSfondo()->childrenOfType<AssociationObject>(), SizeIs(4));
  game.wait(1.6f);
  while (!page.getAssObjectListA().empty() && waitForRightPair(game, page)) dragOneToItsTarget(game, page);
  EXPECT_TRUE(game.waitUntil([&] { return game.hasReportedEnd(); }, 3));
}

TEST_F(CageAnimals, ARoundWithNothingToMatchGoesOn) {
  auto& page = open({0, 2});
  // The empty first round is passed over while the page opens, with no waiting in between.
  EXPECT_EQ(page.getNstep(), 2);
  EXPECT_THAT(page.getAssObjectListA(), SizeIs(2));
}

TEST_F(CageAnimals, WithoutAnimalsTheGameEnds) {
  game.addFixture("dizionarioData.xml", R"(<data><parole language="en">
    <parola key="BALL" val="Ball" cat="1" mp3="1"/></parole></data>)");
  auto& page = open({2, 3});
  // Ball is not in category 3, the one the animals have, so neither round has a pair and the end
  // is reported on opening.
  EXPECT_TRUE(game.hasReportedEnd());
  EXPECT_THAT(page.childrenOfType<AssociationObject>(), IsEmpty());
}

}  // namespace
}  // namespace fennimo
