// The letters' writing games: the first one, the house on fire, and the frame that they share.

#include <gmock/gmock.h>

#include "core/dictionary/DizionarioObj.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "pages/abc/Scrivi1Page.h"
#include "pages/abc/Scrivi2Page.h"
#include "players/Playthrough.h"
#include "players/TracingPlayer.h"

namespace fennimo {
namespace {

using namespace testing;

constexpr int kB = 2;  // B's character

// Counts what sounds at this moment, by the full file name; game.sounds.count() instead counts all
// the starts since the last clear.
int copiesPlaying(std::string_view file) {
  return std::ranges::count(Audio::instance().playing(), file, &Audio::Sound::file);
}

// Every letter plays key 1, then the keys of its kind, so B plays 1, 2 and 3 while A plays 1 and
// 4. For each, the path's id must be the letter's place in the alphabet, from 1, before the game
// is played through.
TEST(LetterTracing, EveryLetterIsWrittenOnItsOwnPath) {
  Game game;
  const std::string round = "BCDGJOPQRSU";
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    game.letter = letter;
    const bool isRound = round.find(letter) != std::string::npos;
    for (const Screen& screen : {Screen{"ABC", 1, scenes::kScrivi1}, Screen{"ABC", 2, scenes::kScrivi2},
                                 Screen{"ABC", 3, scenes::kScrivi3}, Screen{"ABC", 4, scenes::kScrivi4}}) {
      // The round letters have the second writing games 2 and 3, the others 4.
      if (screen.key > 1 && isRound != (screen.key < 4)) continue;
      game.enter("ABC", screen.key);
      ASSERT_TRUE(game.waitForInput());
      const auto* page = game.page<LineePage>();
      ASSERT_NE(page, nullptr) << letter;
      EXPECT_EQ(page->getIdCurrentPercorso(), letter - 'A' + 1) << letter;
      EXPECT_EQ(playThrough(game, screen), "") << letter << screen.key;
    }
  }
  EXPECT_THAT(takeBadAssets(), IsEmpty());
}

// Two dictionaries are tried in turn. With the first, B still opens both pages although its word
// has no voice; the second is empty, and both keys must then end up in the menu.
TEST(LetterTracing, OpensWithoutAWordAndLeadsToTheMenuWithoutALetter) {
  Game game;
  // B has a word, but no voice for it: no word game can have it.
  game.addFixture("dizionarioData.xml",
                  R"(<data><parole language="en"><parola key="BALL" val="Ball"/></parole>
    <nomi><nome key="2" val="Bruno"/></nomi></data>)");
  game.letter = "B";
  EXPECT_EQ(game.open<Scrivi1Page>("ABC", 1).getIdCurrentPercorso(), kB);
  EXPECT_EQ(game.open<Scrivi2Page>("ABC", 2).getIdCurrentPercorso(), kB);

  game.addFixture("dizionarioData.xml", "<data/>");
  for (int key : {1, 2}) {
    game.enter("ABC", key);
    EXPECT_TRUE(game.isShowing(scenes::kABCMenu)) << key;
  }
}

TEST(LetterTracing, ShowsEachWrittenLetterPraisesItAndPopsUpTheNextWithAWhistle) {
  Game game;
  game.letter = "B";
  auto& page = game.open<Scrivi1Page>("ABC", 1);
  game.wait(3);
  for (int round = 1; round <= 2; ++round) {
    // Cleared in each round, so that the sounds found below belong to this letter and not to the
    // one before.
    game.sounds.clear();
    while (!page.getTratti().empty()) traceChain(game, page);
    EXPECT_EQ(page.getSprPremio()->getOpacity(), 255) << round;
    EXPECT_THAT(game.sounds.played(), Contains("puff.mp3"));
    // After the second letter the game ends, so there is no next one to pop up.
    if (round == 2) break;

    ASSERT_TRUE(game.waitUntil([&] { return page.getNstep() == 2; }, 10));
    EXPECT_THAT(game.sounds.played(), Contains(StartsWith("SAY_PRAISE")));
    EXPECT_THAT(game.sounds.played(),
                Contains(AnyOf("SAY_WROTE_en.mp3", "SAY_THIS_LETTER_en.mp3", "LET_B_EUF_en.mp3")));
    // At the change of round the next letter is still at scale 0 and the reward is hidden; the
    // whistle must have come 0.55 s later, just once.
    EXPECT_EQ(page.getTrattImageList().front()->getScale(), 0);
    EXPECT_EQ(page.getSprPremio()->getOpacity(), 0);
    game.wait(0.55f);
    EXPECT_EQ(game.sounds.count("slide_whistle_up"), 1);
    game.wait(2);
  }
  ASSERT_TRUE(game.waitUntil([&] { return page.hasGameEnded(); }, 10));
  game.wait(1);
  EXPECT_THAT(page.getMascot()->getState(), AnyOf(INPUT_DANCE1, INPUT_DANCE2));
  EXPECT_GT(page.getMascot()->getNumberOfRunningActions(), 0) << "it bobs on";
}

TEST(LetterTracing, LeadsARoundLetterOnToTheHouseOnFire) {
  Game game;
  auto& manager = GameManager::sharedInstance();
  game.enter("ABC", 0);
  ASSERT_TRUE(game.waitForInput());
  const LetteraObj* b = DizionarioObj::sharedInstance().getLetteraObj("B");
  ASSERT_NE(b, nullptr);
  // Its second writing game is the fire's or the police car's, at random.
  for (int draw = 0; draw < 50 && manager.getIdNextSequenceScene() != scenes::kScrivi2; ++draw) {
    // Each pass draws a new sequence and steps to its second game. If both games are equally
    // likely, missing the fire fifty times in a row has a chance of about one in 10^15; the check
    // after the loop covers that.
    manager.createSequenceScenes(b);
    manager.gotoIdNextSequenceScene();
  }
  ASSERT_EQ(manager.getIdNextSequenceScene(), scenes::kScrivi2);
  // The scene is taken from the manager, so that the sequence just drawn is the one the page leads
  // on to.
  Director::instance().replaceScene(manager.getScene(scenes::kScrivi1, true));
  ASSERT_TRUE(game.waitUntil([&] { return game.isShowing(scenes::kScrivi1); }));
  // A counted reference keeps the page alive after its scene is replaced, as the polling below
  // still asks it whether it is running.
  const RefPtr<Scrivi1Page> page = game.page<Scrivi1Page>();
  ASSERT_NE(page, nullptr);
  // Called at each poll: it traces a stroke only while the page runs and its dot is visible, and
  // otherwise just lets time pass until the fire shows.
  const auto onToTheFire = [&] {
    if (page->isRunning() && !page->getTratti().empty() && page->getPoint()->isVisible())
      traceChain(game, *page);
    return game.isShowing(scenes::kScrivi2);
  };
  EXPECT_TRUE(game.waitUntil(onToTheFire, 120));
}

class HouseOnFire : public Test {
 protected:
  HouseOnFire() {
    // Longer than a round of the crackle, which must not overlap the next.
    game.addFixture("flames.mp3", silentMp3(15));
    game.letter = "B";
  }

  Game game;
};

TEST_F(HouseOnFire, CracklesWithOneSoundAtATimeUntilThePageGoes) {
  game.open<Scrivi2Page>("ABC", 2);
  // The replaced crackle lasts 15 s and is looked at after 0, 10 and 20 s, so a copy left playing
  // when the next one starts would make the count 2.
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(copiesPlaying("flames.mp3"), 1) << round;
    game.wait(10);
  }
  EXPECT_GE(game.sounds.count("flames"), 3);
  // Leaving the page must stop the sound too, although the 15 s of the last copy may not be over.
  game.pressBack();
  ASSERT_TRUE(game.waitUntil([&] { return game.isShowing(scenes::kABCMenu); }));
  EXPECT_EQ(copiesPlaying("flames.mp3"), 0);
}

TEST_F(HouseOnFire, IsPutOutOnceBySpraying) {
  auto& page = game.open<Scrivi2Page>("ABC", 2);
  game.wait(3);
  while (!page.getTratti().empty()) traceChain(game, page);
  game.sounds.clear();
  // The spray is bracketed between 0.95 and 1.05 s after the sounds are cleared: before it the
  // fire still burns, after it the crackle must be silent.
  game.wait(0.95f);
  EXPECT_EQ(game.sounds.count("splash"), 0);
  EXPECT_GT(page.getFire()->getOpacity(), 0);
  game.wait(0.1f);
  EXPECT_EQ(game.sounds.count("splash"), 1);
  EXPECT_EQ(copiesPlaying("flames.mp3"), 0);
  // The page's handle must be reset to -1 as well, not merely the sound stopped.
  EXPECT_EQ(page.getFireSound().getId(), -1);
  game.wait(0.3f);
  EXPECT_EQ(page.getFire()->getOpacity(), 0);
  EXPECT_EQ(page.getFire()->getNumberOfRunningActions(), 0) << "the flicker is over";
  // Long enough for another round of the crackle to begin if it were still scheduled.
  game.wait(12);
  EXPECT_EQ(game.sounds.count("flames"), 0);
}

}  // namespace
}  // namespace fennimo
