// The alphabet board: its presentation, the gift, the hints, and boards made of poor dictionaries.

#include <gmock/gmock.h>

#include "core/GameManager.h"
#include "core/dictionary/LetteraObj.h"
#include "pages/abc/Special5Page.h"
#include "players/Playthrough.h"
#include "support/Game.h"

namespace fennimo {
namespace {

using namespace testing;

constexpr int kKey = 31;

// The page pointer is set by open() and used by the other helpers, so a test must call open()
// first, and again after it has left the board.
class AlphabetBoard : public Test {
 protected:
  Special5Page& open() {
    game.enter("ABC", kKey);
    page = game.page<Special5Page>();
    return *page;
  }
  // The default limit is long because the board shows the whole alphabet before it takes taps.
  // Later waits pass shorter limits.
  bool waitForTheBoard(float seconds = 80) {
    return game.waitUntil([&] { return page->takesTaps(); }, seconds);
  }
  /// Taps the gift until it opens; false if it did not.
  bool openTheGift() {
    // Three taps are needed, and the board must take taps again before each one. The gift is
    // hidden once it has opened.
    for (int tap = 0; tap < 3; ++tap) {
      if (!waitForTheBoard(2)) return false;
      game.tap(*page->getGift());
    }
    return !page->getGift()->isVisible();
  }
  // The picture is known by the start of its file name, as the background has other sprites too.
  // The result is null while no word is shown.
  Sprite* wordPicture() const {
    for (Sprite* sprite : page->getSfondo()->childrenOfType<Sprite>()) {
      if (sprite->getFileName().starts_with("obj_")) return sprite;
    }
    return nullptr;
  }
  // The words and names go into the XML as they are, so they must be whole elements. Call this
  // before open().
  void useDictionary(std::string_view words, std::string_view names) {
    game.addFixture("dizionarioData.xml",
                    fmt::format(R"(<data><parole language="en">{}</parole><nomi>{}</nomi>
        <frasi language="default"><frase id="41"><t>#parola</t></frase></frasi></data>)",
                                words, names));
  }

  Game game;
  Special5Page* page = nullptr;
};

TEST_F(AlphabetBoard, ShowsEveryLetterOnceBeforeTheFirstGiftFallsForTheFirstLetter) {
  open();
  const auto& tiles = page->getTiles();
  ASSERT_THAT(tiles, SizeIs(26));
  game.wait(5);
  EXPECT_FALSE(page->takesTaps());
  game.tap(*tiles.front());  // ignored while the letters are shown
  // Until it falls, the gift waits above the background, at 1.3 times its height.
  EXPECT_EQ(page->getGift()->getPositionY(), 1.3f * page->getSfondo()->getContentSize().height);

  ASSERT_TRUE(waitForTheBoard());
  game.wait(1);  // and the gift lands
  for (const char letter : std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZ"))
    EXPECT_EQ(game.sounds.count(fmt::format("LET_{}_en", letter)), 1) << letter;
  // Tags count letters from 1, so the front tile, A, has tag 1. The mark must lie on that tile at
  // full scale, with every tile back at its resting size.
  EXPECT_EQ(page->getSelectedLetter(), tiles.front()->getTag());
  EXPECT_EQ(page->getSelectionMark().getPosition(), tiles.front()->getPosition());
  EXPECT_EQ(page->getSelectionMark().getScale(), 1);
  for (const auto* tile : tiles) EXPECT_FLOAT_EQ(tile->getScale(), 0.15f);
  EXPECT_LT(page->getGift()->getPositionY(), 0.3f * page->getSfondo()->getContentSize().height);
}

TEST_F(AlphabetBoard, AGiftOpensOnAWordOfTheSelectedLetterWhichBecomesTheCurrentOne) {
  open();
  ASSERT_TRUE(waitForTheBoard());
  game.tap(*page->getTiles()[2]);
  // Index 2 is the third tile, hence letter 3, C, which the word and its picture must begin with
  // below.
  EXPECT_EQ(page->getSelectedLetter(), 3);
  ASSERT_TRUE(waitForTheBoard(10));
  // Choosing a letter makes the board busy again. The sounds are cleared only after that, so that
  // the counts below belong to the gift alone.
  game.sounds.clear();
  ASSERT_TRUE(openTheGift());
  // The first two taps rustle the paper and the third sets off the fireworks.
  EXPECT_EQ(game.sounds.count("cartaPacco_"), 2);
  EXPECT_EQ(game.sounds.count("fireworks_"), 1);
  EXPECT_THAT(page->getSfondo()->childrenOfType<PLOVA_SkeletonNode>(), SizeIs(2)) << "the owl and the burst";
  ASSERT_NE(GameManager::sharedInstance().getCurrentLettera(), nullptr);
  EXPECT_EQ(GameManager::sharedInstance().getCurrentLettera()->getLettera(), "C");
  ASSERT_NE(wordPicture(), nullptr);
  EXPECT_THAT(wordPicture()->getFileName(), StartsWith("obj_c"));
  EXPECT_FALSE(page->takesTaps());

  ASSERT_TRUE(waitForTheBoard(20));
  // The picture may outlast the return of the taps by a frame, so one more step is made before
  // looking for it.
  game.step();
  EXPECT_EQ(wordPicture(), nullptr);
  EXPECT_EQ(page->getWordPanel().getOpacity(), 0);
}

TEST_F(AlphabetBoard, HintsAfterAGiftLeaveTheMarkReadyForTheNextLetter) {
  open();
  ASSERT_TRUE(waitForTheBoard());
  ASSERT_TRUE(openTheGift());
  ASSERT_TRUE(waitForTheBoard(20));
  game.sounds.clear();
  game.wait(3.2f);  // the first hint comes sooner, and rings after its first swing
  EXPECT_EQ(game.sounds.count("ding.mp3"), 1);
  Sprite& mark = page->getSelectionMark();
  EXPECT_EQ(mark.getScale(), 1);
  game.wait(2);
  EXPECT_EQ(game.sounds.count("ding.mp3"), 2);
  // After the second ring the mark is hidden by its scale, not by its opacity. It has to stay
  // opaque, or it would grow unseen on the next letter chosen.
  EXPECT_EQ(mark.getScale(), 0);
  EXPECT_EQ(mark.getOpacity(), 255);

  // Another comes 7 s on; a tile tapped during it stops it and the mark shows on that tile.
  game.wait(5.2f);
  EXPECT_EQ(game.sounds.count("ding.mp3"), 3);
  PLOVA_TouchObject& tile = *page->getTiles()[4];
  game.tap(tile);
  EXPECT_EQ(page->getSelectedLetter(), 5);
  // All tiles are checked, not just the tapped one, since the hint may have been moving others.
  for (const auto* any : page->getTiles()) EXPECT_FALSE(any->hasAction(ActivityPage::kHintTag));
  game.wait(2.6f);
  EXPECT_EQ(mark.getPosition(), tile.getPosition());
  EXPECT_EQ(mark.getScale(), 1);
  EXPECT_EQ(mark.getOpacity(), 255);
  game.wait(10);
  EXPECT_EQ(game.sounds.count("ding.mp3"), 3) << "no hints until the next gift";
}

TEST_F(AlphabetBoard, IsPlayedByOpeningAGiftAndChoosingALetter) {
  open();
  EXPECT_EQ(playThrough(game, {"ABC", kKey, scenes::kSpecial5, ""}), "");
  EXPECT_EQ(game.sounds.count("fireworks_"), 1);
  EXPECT_THAT(game.host.events(), Contains("PuzzleEnd ABC|31||0"));
}

TEST_F(AlphabetBoard, LeavingReportsTheTimePlayedAndAnEndOnlyFromFiftySeconds) {
  open();
  game.wait(10);
  game.pressBack();
  EXPECT_THAT(game.host.events(), ElementsAre("PuzzleStart ABC|31||0", StartsWith("Stat|GameTime ABC 31|")));

  open();
  // This drops the second start event, so only what happens from here on is compared. Waiting for
  // the board then makes the visit long enough for an end to be reported, unlike the 10 s above.
  game.host.forgetCalls();
  ASSERT_TRUE(waitForTheBoard());
  game.pressBack();
  EXPECT_THAT(game.host.events(), ElementsAre(StartsWith("Stat|GameTime ABC 31|"), "PuzzleEnd ABC|31||0"));
}

TEST_F(AlphabetBoard, SkipsLettersWithoutACharacterOrATileAndAWordlessGiftFreesTheBoard) {
  // B has no character and C's has no tile; A's only word has no voice.
  useDictionary(R"(<parola key="ANT" val="Ant" mp3="0"/><parola key="BEE" val="Bee" mp3="1"/>
                   <parola key="CAT" val="Cat" mp3="1"/>)",
                R"(<nome key="1" val="Anna"/><nome key="27" val="Carla"/>)");
  open();
  // Only A is left: no name is given for B, and Carla's key, 27, lies beyond the 26 letters that
  // have tiles.
  ASSERT_THAT(page->getTiles(), SizeIs(1));
  EXPECT_EQ(page->getTiles().front()->getTag(), 1);
  ASSERT_TRUE(waitForTheBoard());
  ASSERT_TRUE(openTheGift());
  EXPECT_EQ(wordPicture(), nullptr);
  // With no word to show there is nothing to wait for, so the board must take taps at once after
  // the third tap.
  EXPECT_TRUE(page->takesTaps());
  game.sounds.clear();
  game.wait(3.2f);
  EXPECT_EQ(game.sounds.count("ding.mp3"), 1) << "the hints come back";
}

TEST_F(AlphabetBoard, WithoutLettersNoGiftFalls) {
  game.addFixture("dizionarioData.xml", "<data/>");
  open();
  EXPECT_THAT(page->getTiles(), IsEmpty());
  game.wait(10);
  EXPECT_FALSE(page->takesTaps());
  // With no letter to select, the gift must still be at its starting height after 10 s.
  EXPECT_EQ(page->getGift()->getPositionY(), 1.3f * page->getSfondo()->getContentSize().height);
}

}  // namespace
}  // namespace fennimo
