// The letter balloons, and through them the find template and the word card.

#include <gmock/gmock.h>

#include "PLOVA/host/Localization.h"
#include "core/dictionary/Spelling.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "pages/abc/Iniziale4Page.h"
#include "players/FindPlayer.h"
#include "players/Playthrough.h"

namespace fennimo {
namespace {

using namespace testing;

// Plays the find game in which the balloon with the right letter is tapped, and then the word card
// that follows the last round. The tests either let playThrough finish the page or tap answers
// through playUntilCard, which hands back the card for closer checks. Fixtures swap in rounds,
// words or pictures that cannot be used, to see that the page skips them or leaves. The end of the
// game is tied to the card: it is reported once the card has gone, or without one if it cannot be
// made.
constexpr int kKey = 9;

std::string textOn(Node& node) { return findAll<Label>(node).at(0)->getString(); }

ABC_BookPanel* cardOf(Node& page) {
  const auto cards = page.childrenOfType<ABC_BookPanel>();
  return cards.empty() ? nullptr : cards.front();
}

/// Answers rightly until the card is up; null if it never comes.
ABC_BookPanel* playUntilCard(Game& game, Iniziale4Page& page) {
  // The condition itself does the playing: each time waitUntil asks, it taps a right answer and
  // then looks for the card. It also stops when the game has ended, so that a page without a card
  // gives null at once and not after the full 60.
  const auto answer = [&] {
    tapAnswer(game, page, true);
    return cardOf(page) || page.hasGameEnded();
  };
  return game.waitUntil(answer, 60) ? cardOf(page) : nullptr;
}

void playLetters(const std::string& language, std::string_view letters) {
  Game game({.language = language});
  for (char letter : letters) {
    game.letter = letter;
    game.enter("ABC", kKey);
    ASSERT_NE(game.page<Iniziale4Page>(), nullptr) << letter;
    // The word is read before playing, while the page is sure to be there.
    const std::string word = game.page<Iniziale4Page>()->getWord().getKey();
    game.sounds.clear();
    EXPECT_EQ(playThrough(game, {"ABC", kKey, scenes::kIniziale4, ""}), "") << letter;
    EXPECT_THAT(game.sounds.played(), IsSupersetOf({fmt::format("LET_{}_EUF_{}.mp3", letter, language),
                                                    fmt::format("{}_{}.mp3", word, language)}));
  }
  EXPECT_THAT(takeBadAssets(), IsEmpty());
}

class LetterBalloonsIn : public TestWithParam<std::string_view> {};

TEST_P(LetterBalloonsIn, AreFinishedWithTheLetterAndTheWordSpoken) {
  playLetters(std::string(GetParam()), GetParam() == "en" ? "ABCDEFGHIJKLMNOPQRSTUVWXYZ" : "AQX");
}

INSTANTIATE_TEST_SUITE_P(, LetterBalloonsIn, ValuesIn(kAudioLanguages),
                         [](const auto& info) { return std::string(info.param); });

TEST(LetterBalloons, JudgeTapsFromThreeSecondsIntoARoundUntilTheRightOne) {
  Game game;
  game.letter = "B";
  const double start = game.seconds();
  auto& page = game.open<Iniziale4Page>("ABC", kKey);
  AssociationObject* right = objectWithId(page.getAssObjectListB(), page.getCurrentObjA()->getIdObj());
  // Compares two truths, so it fails both when the right balloon lacks the B and when another
  // balloon carries one.
  for (const auto& balloon : page.getAssObjectListB()) EXPECT_EQ(textOn(*balloon) == "B", balloon == right);

  // Takes off the time that opening used up. If that was 0.5 seconds, this waits 2.2, and the tap
  // lands 2.7 seconds after the start, just before taps count.
  game.wait(2.7f - (game.seconds() - start));
  game.tap(*right);
  EXPECT_EQ(game.sounds.count("coin"), 0);
  ASSERT_TRUE(game.waitUntil([&] { return page.getTouchActive(); }, 0.4f));

  // The character must be idle first, or a head shake could not be put down to the wrong tap that
  // follows.
  ASSERT_TRUE(game.waitUntil([&] { return page.getMascot()->isIdle(); }));
  ASSERT_TRUE(tapAnswer(game, page, false));
  EXPECT_EQ(page.getMascot()->getState(), INPUT_NO);
  EXPECT_EQ(game.sounds.count("coin"), 0);

  game.tap(*right);
  // A second tap on the balloon already found must not be counted again, so there is still one
  // coin.
  game.tap(*right);
  EXPECT_EQ(game.sounds.count("coin"), 1);
  game.wait(4);
  EXPECT_EQ(page.getNstep(), 2);
}

TEST(LetterBalloons, SkipARoundWithNothingToFind) {
  Game game;
  // Step 1 has no slots. Object 7, the one B object without a group, has no A object with its id.
  // Step 3 draws on group 2, whose object 2 is in both lists, so the page opens on round 3.
  game.addFixture("associationData_ABC.xml", R"(<data><key id="9">
    <objects type="A"><object id="1" file="btnok.png" cat="1"/><object id="2" file="btnok.png" cat="2"/></objects>
    <objects type="B"><object id="7" file="btnok.png" cat="1"/><object id="2" file="btnok.png" cat="2" group="2"/></objects>
    <positions type="A"><position posX="500" posY="700"/></positions>
    <positions type="B"><position posX="1200" posY="700"/></positions>
    <steps><step id="1" nslot="0"/><step id="2" nslot="1"/><step id="3" nslot="1" group="2"/></steps>
    </key></data>)");
  auto& page = game.open<Iniziale4Page>("ABC", kKey);
  EXPECT_EQ(page.getNstep(), 3);
  EXPECT_NE(playUntilCard(game, page), nullptr);
}

TEST(LetterBalloons, LeadBackToTheMenuWithoutALetterOrAWord) {
  Game game;
  // The dictionary is cut down to one word and no letter entries: A has neither, M has a word it
  // could use but no letter.
  game.addFixture("dizionarioData.xml",
                  R"(<data><parole language="en"><parola val="Mute"/></parole></data>)");
  for (const char* letter : {"A", "M"}) {
    game.letter = letter;
    game.enter("ABC", kKey);
    EXPECT_TRUE(game.isShowing(scenes::kABCMenu)) << letter;
  }
}

TEST(WordCard, ShowsTheWordAndPutsOffTheEndUntilItHasGone) {
  Game game;
  auto& page = game.open<Iniziale4Page>("ABC", kKey);
  ABC_BookPanel* card = playUntilCard(game, page);
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(textOn(*card), asciiUpper(page.getWord().getValue()));
  EXPECT_THAT(
      findAll<Sprite>(*card),
      Contains(Property(&Sprite::getFileName, "obj_" + asciiLower(page.getWord().getKey()) + ".png")));
  game.wait(1);
  EXPECT_FALSE(game.hasReportedEnd());

  // The back key closes the card and not the page, which is why the end is reported while the page
  // is not leaving.
  game.pressBack();
  game.wait(0.4f);
  EXPECT_EQ(cardOf(page), nullptr);
  EXPECT_TRUE(game.hasReportedEnd());
  EXPECT_FALSE(page.isLeaving());
}

TEST(WordCard, ReportsNoEndWhenItGoesWithThePage) {
  Game game;
  ASSERT_NE(playUntilCard(game, game.open<Iniziale4Page>("ABC", kKey)), nullptr);
  // Replacing the scene takes the card away together with its page. That must not pass for the
  // card having run its course.
  Director::instance().replaceScene(create<Scene>());
  game.step(2);
  EXPECT_FALSE(game.hasReportedEnd());
}

TEST(WordCard, IsSkippedWhenItCannotBeMade) {
  Game game;
  game.addFixture("scheda_obj_ABC.png", "");
  EXPECT_EQ(playUntilCard(game, game.open<Iniziale4Page>("ABC", kKey)), nullptr);
  // A null card alone could also mean that time ran out; the reported end tells the two apart.
  EXPECT_TRUE(game.hasReportedEnd());
}

TEST(WordCard, HasAPhraseForColoursAndDoesWithoutAPicture) {
  Game game;
  DizionarioObj::sharedInstance().loadConfiguration();
  game.addFixture("obj_red.png", "");
  Node* page = game.show(create<Node>());
  // The card shows the value in capitals, with ø becoming Ø, while the voice file is named after
  // the key: "Red" gives RED_en.mp3.
  EXPECT_EQ(textOn(*page->addChild(create<ABC_BookPanel>(ParolaObj("Red", "rød", 4, 1, 0)))), "RØD");
  EXPECT_TRUE(game.waitUntil([&] { return !cardOf(*page); }));
  EXPECT_THAT(game.sounds.played(), ElementsAre("boing.mp3", StartsWith("SAY_PRAISE"),
                                                "SAY_THIS_COLOUR_en.mp3", "RED_en.mp3", "boing.mp3"));
}

}  // namespace
}  // namespace fennimo
