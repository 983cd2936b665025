// The word built again from letter tiles: the three pages over the word-tiles base.

#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "pages/abc/Parole3Page.h"
#include "pages/abc/Parole4Page.h"
#include "players/AssociationPlayer.h"

namespace fennimo {
namespace {

using namespace testing;

// The keys of the three pages. In the tests below kBalloons opens a Parole3Page and kDoor a
// Parole4Page, while kRack is the key that sixPairs writes its layout for.
constexpr int kRack = 12, kBalloons = 14, kDoor = 15;

/// The letters world with one word, which every word game takes.
void giveOnlyTheWord(Game& game, std::string_view key, std::string_view word) {
  // Cuts one byte and not one character, so the word must begin with a plain ASCII letter. "Maçã"
  // does, although its last two letters take two bytes each.
  game.letter = word.substr(0, 1);
  game.addFixture("dizionarioData.xml", fmt::format(R"(<data><parole language="en">
    <parola key="{}" val="{}" cat="3" mp3="1"/></parole><nomi><nome key="13" val="{}"/></nomi></data>)",
                                                    key, word, word.substr(0, 1)));
}

// True for an empty list as well, so a page without tiles does not hold up the wait.
bool allAtRest(const AssociationObjects& objects) {
  return std::ranges::all_of(objects,
                             [](const auto& object) { return AssociationPage::canBeTaken(*object); });
}

/// The tile that belongs to `slot`.
AssociationObject* tileOf(const WordTilesPage& page, const AssociationObject& slot) {
  // Gives the first tile that fits, or null when the slot has none.
  for (const auto& tile : page.getAssObjectListA()) {
    if (tile->belongsWith(slot)) return tile;
  }
  return nullptr;
}

/// The letters that were placed in this step, and where.
std::vector<std::pair<std::string, Vec2>> placedLetters(const WordTilesPage& page) {
  std::vector<std::pair<std::string, Vec2>> placed;
  for (const auto& node : page.getStepNodes()) {
    // Tiles and slots are AssociationObjects. A letter that has been placed stays in the step as
    // another kind of node, and this cast tells them apart.
    if (!dynamic_cast<AssociationObject*>(node.get()))
      placed.emplace_back(WordTilesPage::letterOn(*node), node->getPosition());
  }
  return placed;
}

// Places count from 0 along the word: in "Otto" the twins are 1 and 2. The tile of tilePlace is
// dropped on slotPlace, and taken says whether the page should accept it.
struct WrongSlot {
  int key;
  std::string_view word;
  int tilePlace, slotPlace;
  bool taken;
};

class AWrongSlot : public TestWithParam<WrongSlot> {};

TEST_P(AWrongSlot, TakesATwinLetterOnlyWhereTwinsShareSlots) {
  const WrongSlot& wrong = GetParam();
  Game game;
  giveOnlyTheWord(game, "OTTO", wrong.word);
  auto& page = game.open<WordTilesPage>("ABC", wrong.key);
  // A tile that is still on its way cannot be picked up.
  ASSERT_TRUE(game.waitUntil([&] { return allAtRest(page.getAssObjectListA()); }));
  // The mascot has to be idle first, so that INPUT_NO at the end can only come from this drop.
  ASSERT_TRUE(game.waitUntil([&] { return page.getMascot()->isIdle(); }));
  AssociationObject& slot = *page.getAssObjectListB().at(wrong.slotPlace);
  AssociationObject& ownSlot = *page.getAssObjectListB().at(wrong.tilePlace);
  AssociationObject* tile = tileOf(page, ownSlot);
  ASSERT_NE(tile, nullptr);
  // Copied before the drop, because a twin that is accepted changes where the slots lie.
  const Vec2 slotPlace = slot.getFinalPos();
  const std::string letter = WordTilesPage::letterOn(*tile);

  ASSERT_TRUE(pickUp(game, page, *tile));
  carryTo(game, page, slot);
  game.wait(0.6f);
  game.release();

  if (wrong.taken) {
    EXPECT_THAT(placedLetters(page), ElementsAre(testing::Pair(letter, slotPlace)));
    // The slot that belongs to the tile moves to where the tile was dropped and counts as filled.
    // With "Otto", tile 1 dropped on place 2 brings slot 1 to place 2, so each tile keeps the slot
    // it belongs with.
    EXPECT_EQ(ownSlot.getFinalPos(), slotPlace);
    EXPECT_EQ(ownSlot.getTag(), WordTilesPage::kFilledSlotTag);
    EXPECT_NE(page.getMascot()->getState(), INPUT_NO);
  } else {
    // A refused tile leaves no letter behind, the slot stays where it was and the mascot says no.
    EXPECT_THAT(placedLetters(page), IsEmpty());
    EXPECT_EQ(slot.getFinalPos(), slotPlace);
    EXPECT_EQ(page.getMascot()->getState(), INPUT_NO);
  }
  // All the words have four letters, so one accepted tile leaves three.
  EXPECT_EQ(page.getAssObjectListA().size(), wrong.taken ? 3 : 4);
}

// The rack and the door accept the other t of "Otto", the balloons do not. In "Maçã" places 2 and
// 3 are ç and ã.
INSTANTIATE_TEST_SUITE_P(, AWrongSlot,
                         Values(WrongSlot{kRack, "Otto", 1, 2, true}, WrongSlot{kDoor, "Otto", 2, 1, true},
                                WrongSlot{kBalloons, "Otto", 1, 2, false},
                                // Ç and Ã begin with the same byte, but they are other letters.
                                WrongSlot{kRack, "Maçã", 2, 3, false},
                                WrongSlot{kDoor, "Maçã", 3, 2, false}));

/// Six pairs of the pack's pictures, in the word's order, and `steps`.
std::string sixPairs(std::string_view steps, std::string_view moreTiles = "") {
  // Tile n and slot n share the category n, which pairs them. Tiles from moreTiles come after the
  // six and get no position of their own.
  std::string tiles, slots, places, row;
  for (int n = 1; n <= 6; ++n) {
    tiles += fmt::format(R"(<object id="{0}" file="Parole_1_tessera_{0}.png" cat="{0}"/>)", n);
    slots += fmt::format(R"(<object id="{0}" file="Parole_1_casella.png" cat="{0}"/>)", n);
    places += fmt::format(R"(<position posX="{}" posY="400"/>)", 300 * n);
    // The slots lie at x 436, 672, 908, 1144, 1380 and 1616. A word of four letters takes the
    // middle four, from 672 to 1380.
    row += fmt::format(R"(<position posX="{}" posY="900"/>)", 200 + 236 * n);
  }
  return fmt::format(R"(<data>{}</data>)",
                     fmt::format(R"(<key id="{}" img="Parole_1_bg.jpg"><objects type="A">{}{}</objects>
                       <objects type="B">{}</objects><positions type="A">{}</positions>
                       <positions type="B">{}</positions><steps>{}</steps></key>)",
                                 kRack, tiles, moreTiles, slots, places, row, steps));
}

TEST(WordTiles, PassOverStepsThatCannotHoldTheWordAndDropTheTilesBeyondIt) {
  Game game;
  giveOnlyTheWord(game, "MELA", "Mela");
  game.addFixture("associationData_ABC.xml",
                  sixPairs(R"(<step id="1" nslot="0"/><step id="2" nslot="3" random="false" posFixedB="true"/>
                              <step id="3" nslot="6" random="false" posFixedB="true"/>
                              <step id="4" nslot="4" getAll="true" random="false" posFixedB="true"/>)"));
  auto& page = game.open<WordTilesPage>("ABC", kRack);
  // "Mela" needs four slots, so the steps with none and with three are passed over, and the third
  // with its six is the first that can be played.
  EXPECT_EQ(page.getNstep(), 3);
  EXPECT_THAT(page.getLetters(), ElementsAre("M", "E", "L", "A"));
  // The slots before the last are left out, and the four that stay are the middle of the row.
  EXPECT_THAT(page.getSlotPositions(),
              ElementsAre(Vec2{672, 900}, Vec2{908, 900}, Vec2{1144, 900}, Vec2{1380, 900}));
  const AssociationObject& last = *page.getAssObjectListB().back();
  // Slots 4 and 5 are the ones left out, so the last letter stands on the slot of category 6.
  EXPECT_TRUE(last.containsCategory(6));
  EXPECT_EQ(WordTilesPage::letterOn(last), "A");
  // The tile of that slot must be kept too, or the word could not be finished.
  EXPECT_TRUE(tileOf(page, last));

  // All six tiles come with the next step's four slots.
  ASSERT_TRUE(playUntilStep(game, page, 4));
  // Of the six tiles only those of the four letters stay; the other two would have no slot.
  EXPECT_EQ(page.getAssObjectListA().size(), 4);
  EXPECT_EQ(page.getAssObjectListB().size(), 4);
  EXPECT_THAT(takeBadAssets(), Not(Contains(HasSubstr("Parole"))));
}

/// A first step whose kept tiles include one that no kept slot takes, and a second step that can be played.
struct TileOfNoSlot {
  std::string_view why;
  std::string_view firstStep;
  std::string_view moreTile;
  int before;  ///< The id of the tile that `moreTile` comes before.
};

// Every page is tried with every layout: three keys and two layouts make six cases.
class AStepWithATileOfNoSlot : public TestWithParam<std::tuple<int, TileOfNoSlot>> {};

TEST_P(AStepWithATileOfNoSlot, IsPassedOver) {
  const auto& [key, layout] = GetParam();
  Game game;
  giveOnlyTheWord(game, "MELA", "Mela");
  std::string data = sixPairs(
      fmt::format(R"({}<step id="2" nslot="4" random="false" posFixedB="true"/>)", layout.firstStep));
  // A slot has the same id as its tile, so the search goes on to the file name to find the tile.
  // Where the new tile stands matters, as the first tiles in the list are the ones kept.
  data.insert(data.find(fmt::format(R"(<object id="{}" file="Parole_1_tessera)", layout.before)),
              layout.moreTile);
  // sixPairs writes the key of the rack, so the 11 characters of that attribute are exchanged for
  // the key under test.
  data.replace(data.find(R"(key id="12")"), 11, fmt::format(R"(key id="{}")", key));
  game.addFixture("associationData_ABC.xml", data);
  auto& page = game.open<WordTilesPage>("ABC", key);
  // The second step is plain and fits the four letters, so landing on it means that the first was
  // refused.
  EXPECT_EQ(page.getNstep(), 2) << layout.why;
}

// In the first layout the tiles begin 1, 9, 2, 3, and 9 has no slot. In the second the slots kept
// are 1, 2, 3 and 6 but the tiles 1, 2, 3 and 4, so tile 4 is left without one.
constexpr TileOfNoSlot kTilesOfNoSlot[] = {
    {"a tile whose category no slot has", R"(<step id="1" nslot="4" getAll="true" random="false"/>)",
     R"(<object id="9" file="Parole_1_tessera_2.png" cat="9"/>)", 2},
    // Seven tiles for six slots: the row keeps the first three slots and the last, but the first four tiles.
    {"a tile whose slot is left out of a longer row",
     R"(<step id="1" nslot="6" getAll="true" random="false" posFixedB="true"/>)",
     R"(<object id="7" file="Parole_1_tessera_1.png" cat="7"/>)", 6},
};

INSTANTIATE_TEST_SUITE_P(, AStepWithATileOfNoSlot,
                         Combine(Values(kRack, kBalloons, kDoor), ValuesIn(kTilesOfNoSlot)));

TEST(WordTiles, GoStraightToTheWordCardWhenNoStepHasTilesEnough) {
  Game game;
  giveOnlyTheWord(game, "MELA", "Mela");
  std::string data = sixPairs(R"(<step id="1" nslot="4" getAll="true"/>)");
  // Taking out tiles 4 to 6 leaves three, one too few for the four letters of the only step.
  for (int n = 4; n <= 6; ++n) {
    const auto tile = data.find(fmt::format(R"(<object id="{}" file="Parole_1_tessera)", n));
    // The length runs from the start of the tag through its closing "/>", whose two characters are
    // the + 2.
    data.erase(tile, data.find("/>", tile) + 2 - tile);
  }
  game.addFixture("associationData_ABC.xml", data);
  auto& page = game.open<WordTilesPage>("ABC", kRack);
  // With no step to play, nothing is laid out and the page goes on to its end by itself.
  EXPECT_THAT(page.getStepNodes(), IsEmpty());
  EXPECT_TRUE(game.waitUntil([&] { return game.hasReportedEnd(); }, 20));
}

TEST(WordWithBalloons, SendsTheBalloonsUpOneAfterAnother) {
  Game game;
  giveOnlyTheWord(game, "LLAMA", "Llama");
  game.enter("ABC", kBalloons);
  // Every time below is reckoned from here and each wait is cut to what is left, so that rounding
  // to whole frames does not add up.
  const double start = game.seconds();
  const auto* page = game.page<Parole3Page>();
  ASSERT_NE(page, nullptr);
  const AssociationObjects& balloons = page->getAssObjectListA();
  ASSERT_EQ(balloons.size(), 5);
  const float below = balloons.front()->getPositionY();
  EXPECT_LT(below, 0);
  for (int i = 0; i < std::ssize(balloons); ++i) {
    // Balloon i sets off 1 + 0.2 * i seconds after the start, and this stops 0.02 s before that.
    // For i = 2, at 1.38 s, balloons 0 and 1 have left and 2 to 4 are still below.
    game.wait(static_cast<float>(start + 0.98 + 0.2 * i - game.seconds()));
    for (int j = 0; j < std::ssize(balloons); ++j)
      EXPECT_EQ(balloons[j]->getPositionY() == below, j >= i) << i;
  }
  // The last of the five leaves at 1.8 s and is given 1.42 s to arrive.
  game.wait(static_cast<float>(start + 1 + 0.2 * 4 + 1.42 - game.seconds()));
  for (const auto& balloon : balloons) EXPECT_EQ(balloon->getPosition(), balloon->getFinalPos());
}

TEST(WordBehindTheDoor, ShufflesTheLettersIntoAnotherWord) {
  // OTTO has two pairs of twins, so 4 of its 24 orders read as the word itself. Several seeds make
  // it likely that a shuffle that only compared tiles, not letters, would be caught.
  for (std::uint32_t seed = 1; seed <= 8; ++seed) {
    Game game({.seed = seed});
    giveOnlyTheWord(game, "OTTO", "Otto");
    auto& page = game.open<Parole4Page>("ABC", kDoor);
    std::vector<std::string> shown;
    for (const auto& tile : page.getAssObjectListA()) shown.push_back(WordTilesPage::letterOn(*tile));
    EXPECT_NE(shown, page.getLetters()) << seed;
  }
}

TEST(WordBehindTheDoor, OpensOnTheWordAndClosesAgainForTheNextStep) {
  Game game;
  giveOnlyTheWord(game, "LLAMA", "Llama");
  auto& page = game.open<Parole4Page>("ABC", kDoor);
  // Kept to tell this picture from the one of the next step.
  Sprite* picture = page.getWordPicture();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->getFileName(), "obj_llama.png");
  // It fits the door, and fills it one way.
  const Size door = page.getClosedDoor()->getContentSize(), shown = picture->getBoundingBox().size;
  EXPECT_LE(shown.width, door.width + 0.01f);
  EXPECT_LE(shown.height, door.height + 0.01f);
  EXPECT_TRUE(std::abs(shown.width - door.width) < 0.01f || std::abs(shown.height - door.height) < 0.01f);

  // The condition itself does the playing: each time it is asked it drags one tile home, until
  // none is left.
  EXPECT_TRUE(game.waitUntil([&] {
    dragOneToItsTarget(game, page);
    return page.getAssObjectListA().empty();
  }));
  EXPECT_EQ(game.sounds.count("puff"), 1);
  EXPECT_EQ(page.getOpenDoor()->getOpacity(), 255);
  EXPECT_EQ(page.getClosedDoor()->getOpacity(), 0);
  // The picture starts behind the closed door and by now has come in front of it.
  game.wait(1.5f);
  EXPECT_GT(picture->getLocalZOrder(), page.getClosedDoor()->getLocalZOrder());

  game.wait(0.6f);
  EXPECT_EQ(page.getNstep(), 2);
  EXPECT_EQ(page.getOpenDoor()->getOpacity(), 0);
  EXPECT_EQ(page.getClosedDoor()->getOpacity(), 255);
  // The next step has a picture of its own, which is behind the closed door again.
  EXPECT_NE(page.getWordPicture(), picture);
  EXPECT_LT(page.getWordPicture()->getLocalZOrder(), page.getClosedDoor()->getLocalZOrder());
}

TEST(WordBehindTheDoor, LeavesAMissingPictureUnscaled) {
  Game game;
  giveOnlyTheWord(game, "OTTO", "Otto");
  auto& page = game.open<Parole4Page>("ABC", kDoor);
  // Without a picture there is no size to fit to the door, so the scale stays at 1.
  EXPECT_EQ(page.getWordPicture()->getScale(), 1);
  // The missing picture is meant here, so the list is taken without a check.
  takeBadAssets();
}

}  // namespace
}  // namespace fennimo
