// The letter tiles that are tapped again in the order shown.

#include <gmock/gmock.h>

#include <set>

#include "PLOVA/host/Localization.h"
#include "core/SceneTypes.h"
#include "core/dictionary/DizionarioObj.h"
#include "engine/base/Log.h"
#include "pages/abc/Special2Page.h"
#include "players/LetterSequencePlayer.h"
#include "players/Playthrough.h"

namespace fennimo {
namespace {

using namespace testing;

constexpr int kKey = 28;

// The parameter is the audio language, and the whole game is played once in each.
class LetterSequenceIn : public TestWithParam<std::string_view> {};

TEST_P(LetterSequenceIn, IsRepeatedWithEachLetterSpoken) {
  const std::string language(GetParam());
  Game game({.language = language});
  game.enter("ABC", kKey);
  std::set<std::string> asked;
  // The sequence changes from round to round, so it is read after each frame; the set keeps one
  // entry for a voice however often it is seen. The page is looked up anew each time, as it may
  // not be the one showing.
  game.afterFrame = [&] {
    if (const auto* page = game.page<Special2Page>()) {
      for (char letter : page->getSequence()) asked.insert(letterVoice(std::string(1, letter)));
    }
  };
  EXPECT_EQ(playThrough(game, {"ABC", kKey, scenes::kSpecial2, ""}), "");
  ASSERT_THAT(asked, Not(IsEmpty()));
  // The bound is a minimum, since a letter may come up in more than one round.
  for (const auto& voice : asked) EXPECT_GE(game.sounds.count(voice), 2) << voice;
  // Guards the loop above: letterVoice builds the expected names too, so matching counts alone
  // would not show that the requested language was in use.
  EXPECT_THAT(*asked.begin(), EndsWith("_" + language + ".mp3"));
  EXPECT_THAT(takeBadAssets(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, LetterSequenceIn, ValuesIn(kAudioLanguages),
                         [](const auto& info) { return std::string(info.param); });

// Opens the page and waits out the showing of the letters. It uses EXPECT_TRUE because an ASSERT
// cannot be used in a function that returns a value.
Special2Page& pageWaitingForTaps(Game& game) {
  auto& page = game.open<Special2Page>("ABC", kKey);
  EXPECT_TRUE(game.waitUntil([&] { return isWaitingForTaps(page); }, 30));
  return page;
}

TEST(LetterSequence, IgnoresATileTappedAgainInTheSameAttempt) {
  Game game;
  auto& page = pageWaitingForTaps(game);
  ASSERT_TRUE(tapLetter(game, page, true));
  EXPECT_EQ(page.getNext(), 1);
  // The tile of the sequence's first letter, which is the one just tapped. Tapping it again must
  // count neither as the next right letter nor as a mistake, so progress, tries and the
  // character's state are all checked.
  AssociationObject* found = page.getCasella(page.getSequence()[0]);
  game.wait(0.5f);
  game.tap(*found);
  EXPECT_EQ(page.getNext(), 1);
  EXPECT_TRUE(page.getTouchActive());
  EXPECT_NE(page.getMascot()->getState(), INPUT_NO);
  EXPECT_EQ(page.getTriesLeft(), Special2Page::kTries);
}

TEST(LetterSequence, ShowsTheLettersAgainQuicklyAndWithoutTheCharacterAfterThreeWrongAttempts) {
  Game game;
  auto& page = pageWaitingForTaps(game);
  // Stops one short of the last try: with three tries, 2 and then 1 are left. After each of these
  // mistakes taps must be taken again within 2.6 s.
  for (int attempt = 1; attempt < Special2Page::kTries; ++attempt) {
    ASSERT_TRUE(tapLetter(game, page, false));
    EXPECT_EQ(page.getTriesLeft(), Special2Page::kTries - attempt);
    EXPECT_FALSE(page.getTouchActive());
    ASSERT_TRUE(game.waitUntil([&] { return isWaitingForTaps(page); }, 2.6f));
  }
  // A right tap comes first so that getNext() is 1 and its fall to 0 after the next mistake can be
  // seen. That mistake uses up the last try, and the count is full again at once.
  ASSERT_TRUE(tapLetter(game, page, true));
  ASSERT_TRUE(game.waitUntil([&] { return isWaitingForTaps(page); }, 1));
  ASSERT_TRUE(tapLetter(game, page, false));
  EXPECT_EQ(page.getNext(), 0);
  EXPECT_EQ(page.getTriesLeft(), Special2Page::kTries);

  const Vec2 mascotAt = page.getMascot()->getPosition();
  game.sounds.clear();
  // Listening starts late on purpose. A first letter spoken before this would be noted only now,
  // making the first interval below shorter than the second it must last.
  game.wait(1.9f);
  std::vector<double> spoken;
  const std::string& sequence = page.getSequence();
  ASSERT_TRUE(game.waitUntil(
      [&] {
        // The number of letters heard so far is also the index of the one awaited. The wait ends
        // as soon as all are heard, so the index never passes the end.
        const int heard = game.sounds.count(letterVoice(std::string(1, sequence[spoken.size()])));
        if (heard > 0) spoken.push_back(game.seconds());
        return spoken.size() == sequence.size();
      },
      6));
  for (std::size_t k = 1; k < spoken.size(); ++k) EXPECT_NEAR(spoken[k] - spoken[k - 1], 1, 0.05) << k;
  EXPECT_EQ(page.getMascot()->getPosition(), mascotAt);
  EXPECT_TRUE(game.waitUntil([&] { return isWaitingForTaps(page); }, 5));
}

/// A board of the first few letters, for `rounds` rounds.
std::string board(int tiles, int rounds) {
  // Both object lists are filled alike, and both use the same positions, tile n at x = 300 + 200n:
  // three tiles stand at 500, 700 and 900.
  std::string objects[2], positions;
  for (int n = 1; n <= tiles; ++n) {
    for (auto& list : objects)
      list += fmt::format(R"(<object id="{0}" file="Special_2_casella.png" cat="{0}"/>)", n);
    positions += fmt::format(R"(<position posX="{}" posY="700"/>)", 300 + 200 * n);
  }
  std::string steps;
  for (int id = 1; id <= rounds; ++id)
    steps += fmt::format(R"(<step id="{}" nslot="{}" random="false" posFixedB="true" posSequencesA="true"/>)",
                         id, tiles);
  return fmt::format(R"(<data><key id="28" img="Special_2_bg.jpg"><objects type="A">{0}</objects>
    <objects type="B">{1}</objects><positions type="A">{2}</positions><positions type="B">{2}</positions>
    <steps>{3}</steps></key></data>)",
                     objects[0], objects[1], positions, steps);
}

TEST(LetterSequence, AsksOnlyForLettersOnTheBoardAndEachOnce) {
  for (const int tiles : {26, 3, 2}) {
    Game game;
    // With 26 tiles the game's own data is used; the smaller boards replace it before the page
    // opens.
    if (tiles < 26) game.addFixture("associationData_ABC.xml", board(tiles, 8));
    auto& page = game.open<Special2Page>("ABC", kKey);
    std::set<int> lengths;
    while (!page.hasGameEnded()) {
      // A copy, as the page moves on to another sequence while the wait below is tapping.
      const std::string sequence = page.getSequence();
      lengths.insert(std::ssize(sequence));
      EXPECT_EQ(std::set<char>(sequence.begin(), sequence.end()).size(), sequence.size()) << sequence;
      // On the full board only indices below 18 may be asked, so A to R; with three tiles the
      // limit is 3, so A to C.
      for (char letter : sequence) EXPECT_LT(letter - 'A', std::min(tiles, 26 - 8)) << sequence;
      const int step = page.getNstep();
      ASSERT_TRUE(game.waitUntil(
          [&] {
            // The result is ignored, because many of these polls fall when no tap can be made.
            tapLetter(game, page, true);
            return page.getNstep() != step || page.hasGameEnded();
          },
          40))
          << tiles;
    }
    // A small board always asks for all its tiles, so just one length is ever seen; the full one
    // asks for three or four.
    if (tiles < 26)
      EXPECT_THAT(lengths, ElementsAre(tiles));
    else
      EXPECT_THAT(lengths, IsSubsetOf({3, 4}));
  }
}

TEST(LetterSequence, SkipsTheRoundsWhenNoLetterCanBeAsked) {
  Game game;
  game.addFixture("dizionarioData.xml",
                  R"(<data><parole language="en"><parola key="apple" val="Apple" mp3="1"/>
    <parola key="ball" val="Ball" mp3="1"/></parole></data>)");
  game.enter("ABC", kKey);
  const auto* page = game.page<Special2Page>();
  ASSERT_NE(page, nullptr);
  // Read right after entering: the game must be over without a single tap, not wait for one that
  // could never be right.
  EXPECT_TRUE(page->getSequence().empty());
  EXPECT_TRUE(page->hasGameEnded());
}

}  // namespace
}  // namespace fennimo
