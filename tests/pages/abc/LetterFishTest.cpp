// The letter fish: catching them, the wrong ones, and rounds that cannot be played.

#include <gmock/gmock.h>

#include "PLOVA/host/Localization.h"
#include "engine/base/Log.h"
#include "pages/abc/Iniziale2Page.h"
#include "players/FishPlayer.h"
#include "players/Playthrough.h"

namespace fennimo {
namespace {

using namespace testing;

// Plays the game of catching the fish that carry the letter. The tests wait for a fish that can be
// caught, or for a wrong one, at a point that is clear on screen, tap there and read the fish
// left, the sounds and the round. A fixture with hand-made rounds shows which fish count, and the
// last test plays whole games in each voice language. As the fish move, a point is good only for a
// tap made at once.
constexpr int kKey = 7;

// The cast is needed because findAll takes a node that can be changed; here it is only read. A
// fish without a label makes at(0) throw.
std::string letterOf(const Node& fish) { return findAll<Label>(const_cast<Node&>(fish)).at(0)->getString(); }

/// Waits for a fish that can be caught to be clear on screen, and taps it; null if none comes.
AssociationObject* catchOne(Game& game, const Iniziale2Page& page) {
  std::optional<Vec2> point;
  if (!game.waitUntil([&] { return (point = catchablePoint(page)).has_value(); })) return nullptr;
  AssociationObject* fish = nullptr;
  for (const auto& candidate : page.getFish()) {
    // The fish is picked out before the tap, since once caught it no longer passes canBeCaught.
    // The loop does not stop at a match, so where two such fish overlap the last in the list is
    // returned.
    if (page.canBeCaught(*candidate) && candidate->getWorldBoundingBox().contains(*point)) fish = candidate;
  }
  game.tap(*point);
  return fish;
}

TEST(LetterFish, CarryTheLetterFromId10AndAreEachCaughtOnce) {
  Game game;
  game.letter = "B";
  auto& page = game.open<Iniziale2Page>("ABC", kKey);
  for (const auto& fish : page.getFish()) {
    // Holds in both directions: a fish with a letter id must show B, and one with a lower id must
    // not.
    EXPECT_EQ(letterOf(*fish) == "B", fish->getIdObj() >= Iniziale2Page::kLetterFishId) << fish->getIdObj();
  }
  const int left = page.getLetterFishLeft();
  // With two or more letter fish, catching one leaves the round open, which the later checks on
  // touch and on round 1 rely on.
  ASSERT_GE(left, 2);

  AssociationObject* fish = catchOne(game, page);
  ASSERT_NE(fish, nullptr);
  EXPECT_EQ(page.getLetterFishLeft(), left - 1);
  EXPECT_EQ(game.sounds.count("pong.mp3"), 1);
  EXPECT_EQ(game.sounds.count("LET_B_FON_en.mp3"), 1);
  EXPECT_TRUE(page.getTouchActive());

  // On its way into the submarine it is still under the finger.
  game.wait(0.3f);
  // The position is worked out anew, as the fish has moved on in the 0.3 seconds since it was
  // caught.
  game.tap(fish->convertToWorldSpace(fish->getContentSize().middle()));
  EXPECT_EQ(page.getLetterFishLeft(), left - 1);
  EXPECT_EQ(game.sounds.count("pong.mp3"), 1);
  game.wait(2);
  EXPECT_EQ(fish->getOpacity(), 0);
  EXPECT_EQ(page.getNstep(), 1);
}

TEST(LetterFish, AWrongFishOnlyMakesTheCharacterShakeItsHead) {
  Game game;
  auto& page = game.open<Iniziale2Page>("ABC", kKey);
  std::optional<Vec2> point;
  // Idle is asked first, so the point is looked up only when the character is at rest and its head
  // shake can be put down to this tap.
  ASSERT_TRUE(game.waitUntil([&] { return page.getMascot()->isIdle() && (point = wrongFishPoint(page)); }));
  const int left = page.getLetterFishLeft();
  game.tap(*point);
  EXPECT_EQ(page.getMascot()->getState(), INPUT_NO);
  EXPECT_TRUE(page.getTouchActive());
  EXPECT_EQ(page.getLetterFishLeft(), left);
  EXPECT_EQ(game.sounds.count("pong.mp3"), 0);
}

TEST(LetterFish, SkipRoundsWithoutAFishToCatchAndCountOnlyThoseThatCanBe) {
  Game game;
  // Round 1 has no letter fish, round 2 one without its A object; round 3 has one of each kind.
  game.addFixture("associationData_ABC.xml", R"(<data><key id="7" img="Iniziale_2_bg.jpg">
    <objects type="A"><object id="3" file="Iniziale_2_pesce01.png" cat="3"/>
      <object id="4" file="Iniziale_2_pesce01.png" cat="4"/><object id="10" file="Iniziale_2_pesce01.png" cat="10"/></objects>
    <objects type="B"><object id="3" file="Iniziale_2_pesce01.png" cat="3" group="1"/>
      <object id="12" file="Iniziale_2_pesce02.png" cat="12" group="2"/><object id="4" file="Iniziale_2_pesce03.png" cat="4" group="2"/>
      <object id="10" file="Iniziale_2_pesce04.png" cat="10" group="3"/><object id="13" file="Iniziale_2_pesce05.png" cat="13" group="3"/></objects>
    <positions type="B"><position posX="-600" posY="500"/></positions>
    <steps><step id="1" nslot="1" group="1" getAll="1"/><step id="2" nslot="2" group="2" getAll="1"/>
      <step id="3" nslot="2" group="3" getAll="1"/></steps>
    </key></data>)");
  auto& page = game.open<Iniziale2Page>("ABC", kKey);
  EXPECT_EQ(page.getNstep(), 3);
  ASSERT_THAT(page.getFish(), SizeIs(2));
  // Fish 13 has a letter id too, but no A object has the id 13, so only fish 10 is left to catch.
  EXPECT_EQ(page.getLetterFishLeft(), 1);

  AssociationObject* fish = catchOne(game, page);
  ASSERT_NE(fish, nullptr);
  EXPECT_EQ(fish->getIdObj(), 10);
  // The last letter fish closes the round to touch at once, unlike a catch that leaves others to
  // find.
  EXPECT_FALSE(page.getTouchActive());
  EXPECT_TRUE(game.waitUntil(
      [&] { return page.hasGameEnded() || !page.childrenOfType<ABC_BookPanel>().empty(); }, 3));
}

class LetterFishIn : public TestWithParam<std::string_view> {};

TEST_P(LetterFishIn, AreCaughtToTheEndWithTheLetterSounded) {
  const std::string language(GetParam());
  Game game({.language = language});
  for (const char* letter : {"A", "S"}) {
    game.letter = letter;
    game.enter("ABC", kKey);
    ASSERT_NE(game.page<Iniziale2Page>(), nullptr) << letter;
    EXPECT_EQ(playThrough(game, {"ABC", kKey, scenes::kIniziale2, ""}), "") << letter;
    // The count may run on from letter to letter because the file name holds the letter. More than
    // one is asked for, so a single sounding is not enough.
    EXPECT_GT(game.sounds.count(fmt::format("LET_{}_FON_{}.mp3", letter, language)), 1);
  }
  EXPECT_THAT(takeBadAssets(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, LetterFishIn, ValuesIn(kAudioLanguages),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace fennimo
